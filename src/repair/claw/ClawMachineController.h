// A grabbing claw above a picture: Space sends it over `target`, down (shown by shrinking), closes its two halves on
// the target's left edge, takes the target along as a child, and brings it back up and home. Each move is linear and
// takes as long as its distance needs at the set speed. Its child "Hint", if it has one, shows only while Space would
// grab. The claw owns nothing; the scene owns the target.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"

#include <optional>

namespace Orvane {

class ClawMachineController : public Component {
public:
    static constexpr std::string_view kHintObjName = "Hint";

    /// Ignored while a grab runs, without a target, or for the target already held.
    void GrabTarget(Ref<SceneObject> grabbed);
    bool IsBusy() const { return _isGrabbing || _isMoving; }

    Ref<SceneObject> topEdge;
    Ref<SceneObject> leftClaw;
    Ref<SceneObject> rightClaw;
    float moveSpeed = 5;       ///< Units a second.
    float scaleSpeed = 2;      ///< Scale units a second.
    float minScale = 0.8f;     ///< Of the start scale, when down.
    float grabOffset = 0.1f;   ///< Kept outside the target's left edge when closed.
    float clawExtendSpeed = 2; ///< Units a second.
    Ref<SceneObject> target;   ///< What Space grabs.

private:
    void OnStart() override;
    void OnFrame() override;
    bool IsHeld(const Ref<SceneObject>& grabbed) const;
    void ShowHintWhileSpaceWouldGrab() const;

    Routine GrabSequence();
    /// Over the target's middle, at that height and depth.
    Engine::Tween MoveToPosition(Vec3 position);
    Engine::Tween MoveTo(Vec3 goal);
    Routine AdjustPositionAndClaws();
    Engine::Tween Descend();
    Engine::Tween AdjustClawsForGrab();
    /// Opens the halves by `amount` each (closes them when negative), but never past the claw's middle.
    Engine::Tween ExtendClaws(float amount);
    Engine::Tween Ascend();
    Routine ReturnToInitialPosition();
    /// None without a target that shows a picture.
    std::optional<Engine::Rect> TargetBounds() const;

    Vec3 _startPosition{0};
    Vec3 _startScale{1};
    Ref<SceneObject> _currentTarget;
    Ref<SceneObject> _hint;
    bool _isGrabbing = false;
    bool _isMoving = false;

    REFLECT(ClawMachineController, (), topEdge, leftClaw, rightClaw, moveSpeed, scaleSpeed, minScale, grabOffset,
            clawExtendSpeed, target);
};

} // namespace Orvane
