// A control for a number in a range: drag the handle, press the track, or use the arrow keys.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/SliderTrack.h"

namespace Engine {

class Slider : public Control {
public:
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    FillDirection direction = FillDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    float step = 0; ///< Values are multiples of it; 0 allows all.
    Signal<float> valueChanged;

    float Value() const { return value; }
    /// Brings it into the range, and reports it if that is a change.
    void SetValue(float wanted);

    bool DragsAtOnce() const override { return true; }
    void OnMove(MoveDirection move) override;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& event) override;

    SliderTrack Track() const { return {fill, handle, direction}; }

    float value = 0;

    Vec2 _grip{0};

    REFLECT(Slider, (Control), fill, handle, direction, minValue, maxValue, step, value, valueChanged);
};

} // namespace Engine
