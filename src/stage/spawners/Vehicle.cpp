/*
 * On enabling, copies sorting and flip from the parent's moving object, sorts body and wheels, and
 * starts an endless turn for each wheel.
 */
#include "stage/spawners/Vehicle.h"

#include "framework/utility/Turning.h"
#include "stage/spawners/AbsMobileObject.h"

namespace Orvane {
namespace {

constexpr std::string_view kWheelPrefix = "轮子";

} // namespace

void Vehicle::OnEnable() {
    // Read once per enabling, so the parent must hold its data by then.
    const MobileObjectData& carrier = Ref(Object().Parent())->Get<AbsMobileObject>()->mobileObjectData;
    _target = {0, 0, carrier.flipX ? -360 : 360};
    _sortingLayerId = carrier.sortingLayerId;
    _sortingLayerOrder = carrier.sortingOrder;
    Sort(Object(), 0);
    for (const SceneObject* child : Object().Children()) {
        if (child->Name().starts_with(kWheelPrefix)) {
            Sort(*child, 1);
            Spin(*child);
        }
    }
}

// Every OnEnable adds new tweens; any left alive would turn a wheel twice over.
void Vehicle::OnDisable() {
    for (const Engine::Tween& tween : _tweenList)
        tween.Kill();
    _tweenList.clear();
}

void Vehicle::Spin(const SceneObject& wheel) {
    // Within a mirrored body, a local turn is seen the other way round.
    const Vec3 scale = Transform().Scale();
    // With flipX alone the target is -360 and the scale product negative, so the local turn stays
    // 360. With flipY alone, 360 becomes -360.
    const float degrees = scale.x * scale.y < 0 ? -_target.z : _target.z;
    _tweenList.push_back(TurnForever(wheel.Transform(), std::copysign(speed, degrees)));
}

void Vehicle::Sort(const SceneObject& part, int aboveBody) const {
    const Ref<Engine::SpriteRenderer> renderer = part.Get<Engine::SpriteRenderer>();
    renderer->sortingOrder = _sortingLayerOrder + aboveBody;
    renderer->sortingLayer = _sortingLayerId;
}

} // namespace Orvane
