// The starter cord, a child of the engine. Every bit of the way that it is pulled down adds to the engine's speed.
// Pulled upwards, it wags on its hook with a knock, once a pull, so that the wrong way is seen to be wrong.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "framework/interaction/IInteraction.h"

#include <string_view>

namespace Engine {
struct PointerEvent;
}

namespace Orvane {

class EngineSystem;

class CordPull : public Component, public Framework::IInteraction {
public:
    static constexpr std::string_view kShineFade = "_ShineFade";

    void ActiveShine() const { SetShine(1); }

    bool IsActive() const override;
    bool IsAvailable() const override;
    SceneObject& GetSceneObject() const override { return Object(); }

    float maxDistance = 1;
    Signal<> pulled;   ///< As a pull begins.
    Signal<> released; ///< As the cord begins to slide back.

private:
    void OnWake() override;
    void OnFrame() override;

    void OnBeginDrag(const Engine::PointerEvent& event);
    void OnDrag(const Engine::PointerEvent& event);
    void OnEndDrag(const Engine::PointerEvent& event);
    void SetShine(float strength) const;
    /// Once a pull, when the pointer has gone well above the rest position.
    void Refuse();
    /// Stops a wag, which the kill of a new pull may have cut short, and stands the cord straight again.
    void StopWag();

    Ref<EngineSystem> _engineSystem;
    Vec3 _initPos{0};
    Vec3 _dragPoint{0};
    bool _isDragging = false;
    bool _isRefused = false; ///< The pull under way has been answered as the wrong way.
    float _restAngle = 0;
    Engine::Tween _wag;

    REFLECT(CordPull, (), maxDistance, pulled, released);
};

} // namespace Orvane
