#include "minigames/engine/ProgressBarGridCircular.h"

#include "engine/locale/Localization.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Orvane {
namespace {

constexpr int kRevolutionsPerSegment = 500;
constexpr float kSegmentsPerRamp = 16;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color kRed{1, 0, 0, 1};

Color ColorOfSegment(int index) {
    const float along = static_cast<float>(index) / kSegmentsPerRamp;
    return along < 1 ? Engine::Lerp(kGreen, kYellow, along) : Engine::Lerp(kYellow, kRed, along - 1);
}

} // namespace

void ProgressBarGridCircular::SetCurrentValue(int value) {
    if (value == currentValue)
        return;
    currentValue = value;
    OnValueChanged();
    UpdateGUI();
}

void ProgressBarGridCircular::SetHasText(bool value) {
    if (std::exchange(hasText, value) != value)
        UpdateText();
}

void ProgressBarGridCircular::OnValueChanged() {
    if (maxValue < 0)
        maxValue = kDefaultMaxValue;
    currentValue = std::clamp(currentValue, 0, maxValue);
}

void ProgressBarGridCircular::UpdateGUI() {
    for (int index = 0; const Ref<SceneObject>& segment : fgList) {
        segment->SetActive(index < currentValue);
        segment->Child(0).Get<Engine::Image>()->color = ColorOfSegment(index++);
    }
    UpdateText();
}

void ProgressBarGridCircular::OnStart() {
    OnValueChanged();
    bgList = MakeRing(bgTemplate, *background);
    fgList = MakeRing(fgTemplate, *foreground);
    UpdateGUI();
    Service<Engine::Localization>().localeChanged.Connect(*this, [this](const Engine::Locale&) { UpdateText(); });
}

ProgressBarGridCircular::Segments ProgressBarGridCircular::MakeRing(const std::shared_ptr<Engine::Template>& segment,
                                                                    SceneObject& parent) const {
    Segments ring;
    for (int index = 0; segment && index < maxValue; ++index) {
        SceneObject& item = *ring.emplace_back(segment->Instantiate(&parent));
        item.SetName("item" + std::to_string(index + 1));
        item.SetActive(true);
        item.Get<Engine::UiRect>()->SetAnchoredPosition({0, 0});
        item.Transform().SetLocalScale(Vec3(1));
        item.Transform().SetLocalAngles({0, 0, -360 / static_cast<float>(maxValue) * static_cast<float>(index)});
    }
    return ring;
}

void ProgressBarGridCircular::UpdateText() const {
    const bool isEnglish = Service<Engine::Localization>().Selected().code == "en";
    text->Object().SetActive(hasText);
    text->SetText(std::to_string(currentValue * kRevolutionsPerSegment) + (isEnglish ? " RPM" : " 转"));
}

} // namespace Orvane
