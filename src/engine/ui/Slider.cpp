/*
 * Holds a number and shows it on a SliderTrack as a share of its range; pointer and arrow keys
 * both change it through SetValue.
 */
#include "engine/ui/Slider.h"

namespace Engine {

void Slider::SetValue(float wanted) {
    if (step > 0)
        wanted = std::round(wanted / step) * step;
    // Clamped after rounding: with a step of 4 in 0 to 10, a wanted 10 becomes 12, then 10 again.
    wanted = std::max(minValue, std::min(wanted, maxValue));
    if (std::exchange(value, wanted) == wanted)
        return;
    Track().Show(InverseLerp(minValue, maxValue, value));
    valueChanged.Emit(value);
}

void Slider::OnMove(MoveDirection move) {
    const int steps = Track().StepFor(move);
    // A key moves by at least a tenth of the range.
    if (steps == 0)
        Control::OnMove(move);
    else if (IsInteractable())
        SetValue(value + static_cast<float>(steps) * std::max(step, (maxValue - minValue) / 10));
}

void Slider::OnEnable() {
    Control::OnEnable();
    Track().Show(InverseLerp(minValue, maxValue, value));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Keeps the handle from jumping when gripped off its middle; a press elsewhere moves it there
    // at once.
    const std::optional<Vec2> grip = Track().Grip(event.position);
    _grip = grip.value_or(Vec2(0));
    if (!grip)
        OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (const std::optional<float> amount = Track().AmountAt(event.position, _grip); amount && Accepts(event))
        SetValue(Lerp(minValue, maxValue, *amount));
}

} // namespace Engine
