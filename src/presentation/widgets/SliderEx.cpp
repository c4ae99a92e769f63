/*
 * Keeps a number within a range and draws it through a SliderTrack, which is built afresh from the
 * two rectangles and the direction whenever it is needed. Arrow keys, drags and setters end in
 * Set, which clamps, stores, redraws and then notifies if asked. An animation bypasses Set, so
 * OnAfterFrame compares the value with what the track shows. A press counts as a drag only when it
 * grips the handle, and OnPointerUp closes just such a press.
 */
#include "presentation/widgets/SliderEx.h"

#include "framework/bindable/SetPropertyUtility.h"

#include <cmath>

namespace Orvane {
namespace {

using Engine::UiRect;
using SetPropertyUtility::Approximately;

void SwapAxes(UiRect& rect) {
    for (Vec2* pair : {&rect.anchors.min, &rect.anchors.max, &rect.pivot, &rect.position, &rect.size})
        std::swap(pair->x, pair->y);
}

// Reflects the rectangle within its parent along one axis: anchors 0.2 to 0.5 become 0.5 to 0.8.
// The copy is needed because the new maximum comes from the old minimum, which is overwritten
// first.
void Mirror(UiRect& rect, int along) {
    const Engine::Rect anchors = rect.anchors;
    rect.anchors.min[along] = 1 - anchors.max[along];
    rect.anchors.max[along] = 1 - anchors.min[along];
    rect.pivot[along] = 1 - rect.pivot[along];
    rect.position[along] = -rect.position[along];
}

} // namespace

// Rounds on reading too, since an animation can leave a fraction in the field until the frame's
// end.
float SliderEx::Value() const {
    return m_WholeNumbers ? std::nearbyint(m_Value) : m_Value;
}

float SliderEx::NormalizedValue() const {
    // A range of no width has no share to measure, so it reads as 0.
    return Approximately(m_MinValue, m_MaxValue) ? 0 : Engine::InverseLerp(m_MinValue, m_MaxValue, Value());
}

void SliderEx::SetMinValue(float value) {
    if (SetPropertyUtility::SetStruct(m_MinValue, value))
        OnRangeChanged();
}

void SliderEx::SetMaxValue(float value) {
    if (SetPropertyUtility::SetStruct(m_MaxValue, value))
        OnRangeChanged();
}

void SliderEx::SetWholeNumbers(bool value) {
    if (SetPropertyUtility::SetStruct(m_WholeNumbers, value))
        OnRangeChanged();
}

void SliderEx::SetFillRect(Ref<UiRect> value) {
    if (SetPropertyUtility::SetClass(m_FillRect, value))
        UpdateVisuals();
}

void SliderEx::SetHandleRect(Ref<UiRect> value) {
    if (SetPropertyUtility::SetClass(m_HandleRect, value))
        UpdateVisuals();
}

void SliderEx::SetDirection(Direction direction, bool includeRectLayouts) {
    const Direction before = m_Direction;
    if (!SetPropertyUtility::SetStruct(m_Direction, direction))
        return;
    if (includeRectLayouts) {
        // The slider's own rectangle keeps its place: it only swaps its width and height.
        UiRect& own = *Object().Get<UiRect>();
        const bool hasTurned = AxisOf(before) != AxisOf(direction);
        if (hasTurned)
            own.SetSize({own.Size().y, own.Size().x});
        for (const Ref<UiRect>& part : Object().GetAllInChildren<UiRect>(Engine::Inactive::Include)) {
            if (part.Get() != &own && hasTurned)
                SwapAxes(*part);
            // By now a turned part has its axes swapped, so the mirroring goes along the new axis.
            if (part.Get() != &own && IsReversed(before) != IsReversed(direction))
                Mirror(*part, Index(AxisOf(direction)));
        }
    }
    UpdateVisuals();
}

void SliderEx::OnMove(Engine::MoveDirection move) {
    const int steps = Track().StepFor(move);
    // A move without a step on this track, or on a slider that can't be used, is left to the base
    // class for navigation.
    if (steps == 0 || !IsInteractable()) {
        Control::OnMove(move);
        return;
    }
    // A tenth of the range: from 0 to 5, each press moves 0.5.
    const float step = m_WholeNumbers ? 1 : (m_MaxValue - m_MinValue) * 0.1f;
    SetValue(Value() + static_cast<float>(steps) * step);
}

Ref<Engine::Control> SliderEx::Neighbour(Engine::MoveDirection move) const {
    // A move along the track must change the value, so it offers no neighbour to take the focus.
    return Track().StepFor(move) == 0 ? Control::Neighbour(move) : nullptr;
}

void SliderEx::OnEnable() {
    Control::OnEnable();
    Set(m_Value, false);
    // Set returns before drawing when the value is already in range, so the first picture has to
    // be asked for.
    UpdateVisuals();
}

/// An animation writes the fields directly; it shows as a difference between the value and the fill or handle.
void SliderEx::OnAfterFrame() {
    // Clamped in place and not through Set, which would redraw and so hide the difference looked
    // for below.
    m_Value = ClampValue(m_Value);
    const std::optional<float> shown = Track().Shown();
    if (!shown || std::abs(*shown - NormalizedValue()) < 1e-6f)
        return;
    UpdateVisuals();
    m_OnValueChanged.Emit(m_Value);
}

void SliderEx::OnPointerDown(const Engine::PointerEvent& event) {
    if (!Accepts(event))
        return;
    Control::OnPointerDown(event);
    const std::optional<Vec2> grip = Track().Grip(event.position);
    // The drag subtracts nothing by itself: the track gets this offset with each pointer position.
    m_Offset = grip.value_or(Vec2(0));
    _isHolding = grip.has_value();
    _valueAtPress = m_Value;
    if (_isHolding)
        m_OnStartDrag.Emit();
}

void SliderEx::OnPointerUp(const Engine::PointerEvent& event) {
    // Clearing the flag first lets one press report at most one end.
    if (std::exchange(_isHolding, false)) {
        _wasInterrupted = event.isInterrupted;
        // The flag is set and the old value restored before the end is emitted, so listeners see
        // both.
        if (_wasInterrupted)
            SetValue(_valueAtPress);
        m_OnEndDrag.Emit(Value());
    }
    Control::OnPointerUp(event);
}

void SliderEx::OnDrag(const Engine::PointerEvent& event) {
    if (!_isHolding || !Accepts(event))
        return;
    if (const std::optional<float> amount = Track().AmountAt(event.position, m_Offset))
        SetNormalizedValue(*amount);
}

Engine::SliderTrack SliderEx::Track() const {
    // A part on the slider's own object is left out, or showing the value would move the slider
    // itself.
    const auto unlessOwn = [this](const Ref<UiRect>& part) {
        return part && &part->Object() != &Object() ? part : nullptr;
    };
    return {unlessOwn(m_FillRect), unlessOwn(m_HandleRect), m_Direction};
}

float SliderEx::ClampValue(float input) const {
    // With whole numbers from 0 to 10, 12.3 gives 10 and 3.6 gives 4.
    const float clamped = input < m_MinValue ? m_MinValue : std::min(input, m_MaxValue);
    return m_WholeNumbers ? std::nearbyint(clamped) : clamped;
}

void SliderEx::Set(float input, bool sendCallback) {
    const float value = ClampValue(input);
    if (Approximately(value, m_Value))
        return;
    m_Value = value;
    UpdateVisuals();
    if (sendCallback)
        m_OnValueChanged.Emit(value);
}

void SliderEx::OnRangeChanged() {
    Set(m_Value, true);
    // The value may stay while its share changes: 5 is half of 0 to 10 but a quarter of 0 to 20.
    UpdateVisuals();
}

} // namespace Orvane
