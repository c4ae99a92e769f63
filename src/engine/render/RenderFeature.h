// Custom full-screen passes. While a RenderFeature is enabled it is asked, for each camera of each picture, which
// passes to run. It owns them.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Camera;
class Material;
class Texture;

/// AfterTransparents: all of the world is drawn and lit, and the volumes have not run yet.
enum class PassEvent : std::uint8_t { AfterTransparents, AfterPostProcessing };
REFLECT_ENUM(PassEvent, AfterTransparents, AfterPostProcessing);

/// What a pass works with. The textures are lent until its Execute returns.
class PassContext {
public:
    virtual ~PassContext() = default;

    /// What the camera has drawn so far; what the pass leaves in it is shown.
    virtual Texture& CameraColor() = 0;
    /// Another texture of the same size, holding anything.
    virtual Texture& Temporary() = 0;
    /// Replaces all of `target` by `source`, drawn through the material if there is one.
    virtual void Copy(const Texture& source, Texture& target, const Material* material) = 0;
};

class ScreenPass {
public:
    explicit ScreenPass(PassEvent event) : _event(event) {}
    virtual ~ScreenPass() = default;

    virtual void Execute(PassContext& context) = 0;
    PassEvent Event() const { return _event; }

private:
    PassEvent _event;
};

class RenderFeature : public Component {
public:
    virtual void AddPasses(const Camera& camera, std::vector<ScreenPass*>& passes) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
