// Something that travels in a straight line until it has covered a distance or lived a time, and then hides to be used
// again. It is a child of its spawner for as long as the scene lives.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "stage/spawners/MobileObjectData.h"

namespace Orvane {

class AbsMobileObject : public Component {
public:
    void Init(MobileObjectData data);
    /// Sets off from where it stands, plus the offset. Overrides call this first.
    virtual void Init();
    /// Ends the journey. Overrides let go of their asset first.
    virtual void Dispose();

    bool IsActive() const { return _isActive; }
    float ExistTime() const { return _existTime; }
    float Speed() const { return _speed; }
    /// The address that it was given to look like, or empty before that.
    const std::string& Look() const { return _look; }

    MobileObjectData mobileObjectData;
    Signal<AbsMobileObject&> OnDisposed; ///< Emptied each time it has been raised.

protected:
    /// Throws if there is none. It becomes the look.
    const std::string& RandomSelectAddress();
    float RandomSpeed() const;
    /// Gives it the data's sorting, mask interaction and flips.
    void Configure(Engine::SpriteRenderer& renderer) const;

private:
    void OnFrame() override;
    bool HasReachedEnd() const;

    Vec3 _initPos{0};
    bool _isActive = false;
    float _existTime = 0;
    float _speed = 0;
    std::string _look;

    REFLECT(AbsMobileObject, (), mobileObjectData);
};

} // namespace Orvane
