/*
 * Moves a number between the setting's text, the slider and the label beside it. Both SetValue and
 * a move of the slider refresh the label.
 */
#include "game/panels/form/SliderItem.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace Orvane {

void SliderItem::InitField() {
    _slider = Object().GetInChildren<Engine::Slider>();
    _sliderText = _slider->Object().GetInChildren<Engine::Text>(Engine::Inactive::Include);
    _slider->valueChanged.Connect(*this, &SliderItem::OnSliderChanged);
}

void SliderItem::SetValue(const std::string& value) {
    const std::optional<float> number = Engine::ParseFloat(value);
    // Text that is no number leaves slider and label unchanged.
    if (!number) {
        Log::Error("SliderItem: 解析数值" + value + "失败");
        return;
    }
    _slider->SetValue(*number);
    ShowNumber(*number);
}

void SliderItem::OnSliderChanged(float value) {
    ShowNumber(value);
    // A slider at 0.756 stores "0.76" and shows 76.
    OnValueChanged.Emit(prop, Engine::Format("{0:F2}", value));
}

void SliderItem::ShowNumber(float value) const {
    // Rounds to the nearest whole number; cutting 75.6 off would show 75.
    _sliderText->SetText(std::to_string(std::lrint(value * 100)));
}

} // namespace Orvane
