// A form item for a number, which it shows in hundredths and stores with two decimals.
#pragma once

#include "game/panels/form/AbsFormItem.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Orvane {

class SliderItem : public AbsFormItem {
public:
    Orvane::FieldType FieldType() const override { return FieldType::Slider; }
    void InitField() override;
    void SetValue(const std::string& value) override;

private:
    void OnSliderChanged(float value);
    void ShowNumber(float value) const;

    Ref<Engine::Slider> _slider;
    Ref<Engine::Text> _sliderText;

    REFLECT(SliderItem, (AbsFormItem));
};

} // namespace Orvane
