/*
 * Builds two rings of `maxValue` segments at the start and afterwards only switches and colours
 * those of the front ring. A new value is stored, clamped and then drawn, number included. A value
 * set before the start is kept and drawn once the rings exist.
 */
#include "minigames/engine/ProgressBarGridCircular.h"

#include "engine/locale/Localization.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "presentation/widgets/SpeedReading.h"

namespace Orvane {
namespace {

constexpr int kRevolutionsPerSegment = 500;
// Colours run over 16 segments whatever the ring's size, so the last of a ring of 10 stands at
// 9/16 of the ramp.
constexpr float kSegmentsPerRamp = 16;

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
    // Only a negative maximum is replaced; 0 is kept and gives an empty ring.
    if (maxValue < 0)
        maxValue = kDefaultMaxValue;
    currentValue = std::clamp(currentValue, 0, maxValue);
}

void ProgressBarGridCircular::UpdateGUI() {
    for (int index = 0; const Ref<SceneObject>& segment : fgList) {
        // The index is raised in the colour's expression below, so this line has to use it first.
        // A value of 3 lights segments 0, 1 and 2.
        segment->SetActive(index < currentValue);
        segment->Child(0).Get<Engine::Image>()->color =
            SpeedReading::ColorAt(static_cast<float>(index++) / kSegmentsPerRamp);
    }
    UpdateText();
}

void ProgressBarGridCircular::OnStart() {
    // Must come before the rings are made, as `maxValue` decides how many segments they get.
    OnValueChanged();
    bgList = MakeRing(bgTemplate, *background);
    fgList = MakeRing(fgTemplate, *foreground);
    UpdateGUI();
    // The number is written again in the new language; the segments do not depend on it.
    Service<Engine::Localization>().localeChanged.Connect(*this, [this](const Engine::Locale&) { UpdateText(); });
}

ProgressBarGridCircular::Segments ProgressBarGridCircular::MakeRing(const std::shared_ptr<Engine::Template>& segment,
                                                                    SceneObject& parent) const {
    Segments ring;
    // Without a template the ring stays empty. A maximum of 0 never enters the loop, so the
    // division by it below is not reached.
    for (int index = 0; segment && index < maxValue; ++index) {
        SceneObject& item = *ring.emplace_back(segment->Instantiate(&parent));
        item.SetName("item" + std::to_string(index + 1));
        item.SetActive(true);
        item.Get<Engine::UiRect>()->SetAnchoredPosition({0, 0});
        item.Transform().SetLocalScale(Vec3(1));
        // Negative angles go clockwise: in a ring of 10 each segment is 36 degrees on, so index 3
        // stands at -108.
        item.Transform().SetLocalAngles({0, 0, -360 / static_cast<float>(maxValue) * static_cast<float>(index)});
    }
    return ring;
}

void ProgressBarGridCircular::UpdateText() const {
    text->Object().SetActive(hasText);
    // The text is set even while hidden, so it is right when shown again. A value of 7 is passed
    // on as 3500.
    text->SetText(SpeedReading::TextOf(static_cast<float>(currentValue * kRevolutionsPerSegment)));
}

} // namespace Orvane
