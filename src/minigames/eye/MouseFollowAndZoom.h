// The eye view's pointer: its object drifts against the pointer within bounds, a frame follows the target under the
// pointer and prints its name and colour, and a click asks the vision module to focus it. For a moment after each
// dialogue clicks are ignored, so that the click that ended a line picks nothing. Speech bubbles keep clear of the
// readout while it names the focused target, which the lines speak of; over any other target it follows the pointer
// too often for a bubble to stand aside from it.
#pragma once

#include "framework/Basics.h"
#include "framework/events/Subscriptions.h"
#include "framework/interaction/IInteraction.h"

#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Collider;
class Text;
} // namespace Engine

namespace Orvane {

class BubbleKeepClear;
class EyeSystem;
class EyeTarget;

class MouseFollowAndZoom : public Component, public Framework::IInteraction {
public:
    static constexpr const char* kTargetTag = "EyeTarget";

    bool IsActive() const override { return _isInteractionActive && !_isDialogCooldownActive; }
    bool IsAvailable() const override { return _isInteractionAvailable && !_isDialogCooldownActive; }
    SceneObject& GetSceneObject() const override { return Object(); }

    // For the scene to wire.
    void SetIsActive(bool value) { isActive = value; }
    void SetIsLock(bool value) { isLocked = value; }
    void SetInteractionActive(bool value) { _isInteractionActive = value; }
    void SetInteractionAvailable(bool value) { _isInteractionAvailable = value; }
    void SetIndicatorTarget(Ref<EyeTarget> target) { currentTarget = target; }

    Ref<SceneObject> targetIndicator; ///< On a canvas in the view's world.
    Ref<Engine::Text> targetNameText;
    Vec2 sceneBoundsMin{0};
    Vec2 sceneBoundsMax{0};
    Ref<EyeSystem> eyemanager;
    Ref<EyeTarget> currentTarget; ///< Under the pointer, or the focused one while locked.
    bool isActive = false;
    bool isLocked = false;
    Ref<Engine::Camera> viewCamera;
    float parallaxEffectMultiplier = 0.1f; ///< Drift per unit of the pointer's offset.
    Vec2 maxOffset{2, 2};
    /// Screen points by which the pointer is read to the left of where it is; the view's picture is shifted as much.
    float pointerShift = 40;
    Vec3 initialPosition{0};
    float viewOffset = 0;
    Vec3 currentOffset{0};

private:
    void OnStart() override;
    void OnFrame() override;

    void EndCooldown();
    void UpdateIndicator();
    /// The pointer's point in the view's world.
    std::optional<Vec2> ViewPoint() const;
    void Drift();
    void Pick();
    bool WasPressedOnView() const;
    void OnDialogEnd();

    bool _isInteractionActive = true;
    bool _isInteractionAvailable = true;
    float _dialogEndCooldown = 0.1f; ///< Seconds of game time.
    double _lastDialogEndTime = -1;
    bool _isDialogCooldownActive = false;
    Framework::Subscriptions _unRegister;
    Ref<BubbleKeepClear> _readoutKeepClear; ///< Under the indicator, if it has one.
    std::vector<Engine::Collider*> _found;  ///< Kept, so that picking allocates nothing.

    REFLECT(MouseFollowAndZoom, (), targetIndicator, targetNameText, sceneBoundsMin, sceneBoundsMax, isActive, isLocked,
            viewCamera, parallaxEffectMultiplier, maxOffset, pointerShift, viewOffset, _dialogEndCooldown);
};

} // namespace Orvane
