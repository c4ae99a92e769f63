// A gear that turns on its shaft and, unless it is constant, can be carried to another. On a shaft it is that shaft's
// child; in the hand, and once it has popped out, it stands at the top of the scene.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "framework/interaction/IInteraction.h"

#include <memory>
#include <string>

namespace Engine {
struct PointerEvent;
struct Sprite;
} // namespace Engine

namespace Orvane {

class GearSystem;
class Shaft;

class Gear : public Component, public Framework::IInteraction {
public:
    static constexpr float kShakeAngle = 15;
    static constexpr std::string_view kNewGear = "NewGear";

    /// In turns a second, counter-clockwise. A broken gear only rattles.
    void UpdateRotation(float newSpeed, float speedScale);
    void UpdateSpeedScale(float speedScale) const { _rotationTweener.SetTimeScale(speedScale); }
    /// Turns by less than half a tooth, so that its teeth lie in the other's gaps.
    void MeshWith(const Gear& other) const;
    /// Flies off and is gone two seconds later. Its shaft must have let it go.
    void Popup();
    /// To where its target shaft stands, ready to be plugged in.
    void MoveToTarget();
    /// A knock and a shudder where it stands: it will not go, or it turns nothing.
    void Balk();

    bool IsActive() const override { return !isConstant; }
    bool IsAvailable() const override;
    SceneObject& GetSceneObject() const override { return Object(); }
    bool IsOnShaft() const;

    float radius = 0;
    std::shared_ptr<Engine::Sprite> gearSprite;
    std::string gearProp;
    bool isBroken = false;
    bool isDisc = false;
    bool isConstant = false;
    float speed = 0;
    Ref<Shaft> targetShaft; ///< Where it is, or goes when it is let go.

    /// Its picture has this many teeth to a unit of radius, the first along +x.
    float teethPerUnit = 15;
    Signal<> lifted;
    Signal<> seated;
    Signal<> popped;

private:
    void OnWake() override;
    void OnStart() override;

    void StartMove(const Engine::PointerEvent& event);
    void OnDrag(const Engine::PointerEvent& event);
    void StopMove(const Engine::PointerEvent& event);
    bool IsPressed() const;
    float ToothAngle() const { return 360 / (teethPerUnit * radius); }

    /// Let go somewhere, what the player is told about it.
    void AnswerDrop(const Ref<Shaft>& refused);
    /// Let go away from the shaft that takes it, it is already on that shaft but travels there from where it was let
    /// go, slowly enough for the player to follow it.
    void GlideFrom(Vec3 released);

    Engine::Tween _rotationTweener;
    Engine::Tween _balk;
    Engine::Tween _glide;
    Ref<GearSystem> _gearSystem;

    REFLECT(Gear, (), teethPerUnit, lifted, seated, popped);
};

} // namespace Orvane
