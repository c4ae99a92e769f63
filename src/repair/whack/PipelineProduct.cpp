/*
 * Carries one product along the waypoints and passes the player's pointer on to the belt. OnWake
 * finds the parts once, while Init sets up each ride and Reset undoes it, since the same object
 * rides many times. OnFrame does the moving, and a ride ends through CheckPass, called here at the
 * last waypoint.
 */
#include "repair/whack/PipelineProduct.h"

#include "engine/core/Time.h"
#include "framework/interaction/EventTriggerEx.h"
#include "repair/whack/PipelineSystem.h"

namespace Orvane::FixSystem {
namespace {

constexpr float kHoverScale = 1.1f;

} // namespace

void PipelineProduct::OnWake() {
    _trigger = Object().Get<Framework::EventTriggerEx>();
    _renderer = Object().Get<Engine::SpriteRenderer>();
    // With a material of its own, lighting this product does not light the others.
    if (_renderer)
        _material = _renderer->OwnMaterial();
    if (!_trigger)
        return;
    using Engine::PointerEventType;
    _trigger->Register(PointerEventType::Enter, this, &PipelineProduct::OnPointerEnter);
    _trigger->Register(PointerEventType::Exit, this, &PipelineProduct::OnPointerExit);
    _trigger->Register(PointerEventType::Down, this, &PipelineProduct::OnPointerDown);
}

void PipelineProduct::Init(const std::vector<Ref<SceneObject>>& wayPoints, const CheckData& data,
                           PipelineSystem& belt) {
    Object().SetActive(true);
    _isActive = true;
    _pipelineSystem = &belt;
    _wayPoints = wayPoints;
    _checkData = data;
    _speed = data.speed;
    _curIndex = 0;
    // The belt shows each product as the panel will.
    if (_renderer) {
        _renderer->sprite = data.sprite;
        _renderer->color = GetColorFromString(data.colorName);
    }
    // Starting on the first waypoint makes the first frame count it as reached and head for the
    // second.
    if (!_wayPoints.empty())
        Transform().SetPosition(Vec2(_wayPoints.front()->Transform().Position()));
}

void PipelineProduct::OnFrame() {
    if (!_isActive || _wayPoints.empty())
        return;
    const Vec2 here = Transform().Position();
    if (glm::distance(here, Vec2(_wayPoints[_curIndex]->Transform().Position())) <= kReach) {
        // With three waypoints, reaching index 2 ends the ride as lost. The return matters:
        // CheckPass has led to Reset by then, and going on would move a product that is already
        // pooled.
        if (_curIndex + 1 >= _wayPoints.size()) {
            CheckPass(false);
            return;
        }
        ++_curIndex;
    }
    const Vec2 goal = _wayPoints[_curIndex]->Transform().Position();
    const float step = _speed * Engine::Time::Delta();
    const float left = glm::distance(here, goal);
    // With a speed of 2 and a frame of 0.1 s the step is 0.2: a goal 1 away is neared by a fifth,
    // one 0.15 away is hit exactly instead of overshot. A distance of 0 also takes the first
    // branch, which avoids dividing by it.
    Transform().SetPosition(left <= step ? goal : here + (goal - here) * (step / left));
}

void PipelineProduct::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    Transform().SetLocalScale(Vec3(kHoverScale));
}

void PipelineProduct::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    Transform().SetLocalScale(Vec3(1));
}

void PipelineProduct::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    // The belt first puts out the product picked before, then this one lights up.
    if (_pipelineSystem)
        _pipelineSystem->Selected(*this);
    SetSelectedLook(1);
}

void PipelineProduct::Deselect() {
    SetSelectedLook(0);
}

void PipelineProduct::Reset() {
    SetSelectedLook(0);
    // A ride can end with the pointer still on the product, so the hover size is undone here.
    Transform().SetLocalScale(Vec3(1));
    Object().SetActive(false);
    OnRecycled.Clear();
    _isActive = false;
    _curIndex = 0;
}

void PipelineProduct::CheckPass(bool success) {
    OnRecycled.Emit(*this, success);
}

void PipelineProduct::SetSelectedLook(float strength) {
    if (_material)
        _material->SetFloat(kSelectedParameter, strength);
}

} // namespace Orvane::FixSystem
