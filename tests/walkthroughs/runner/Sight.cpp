#include "walkthroughs/runner/Sight.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/script/ScriptRunner.h"
#include "engine/text/Text.h"
#include "engine/text/TextOverflow.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointing.h"
#include "engine/ui/Slider.h"

#include <fmt/format.h>

namespace Walkthrough::Sight {
namespace {

using namespace Engine;

std::optional<Vec2> ParsePoint(std::string_view text) {
    const auto [xText, yText] = SplitOnce(text, ',');
    const auto x = ParseFloat(xText);
    const auto y = ParseFloat(yText);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

std::optional<Vec2> MiddleOf(const SceneObject& object) {
    if (object.Get<UiRect>())
        return Pointing::PointOn(object).value_or(object.Get<UiRect>()->WorldBounds().Center());
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(Vec2(camera->WorldToScreen(object.Transform().Position()))) : std::nullopt;
}

/// The line in the selected language, up to its first substitution.
std::optional<std::string> WordingOf(std::string_view lineId) {
    const auto runner = Scenes::Get<Script::ScriptRunner>();
    if (!runner || !runner->CurrentProject())
        return std::nullopt;
    const auto table = Service<Localization>().Table(runner->CurrentProject()->name);
    const StringEntry* entry = table ? table->Find(lineId) : nullptr;
    return entry ? std::optional(entry->value.substr(0, entry->value.find('{'))) : std::nullopt;
}

} // namespace

std::optional<Vec2> PointOf(std::string_view target, bool mustHit) {
    if (const auto point = ParsePoint(target))
        return point;
    const auto [name, offsetText] = SplitOnce(target, '@');
    const Ref<SceneObject> object = Scenes::Find(name);
    if (!object)
        return std::nullopt;
    Pointing::RefreshCanvases();
    if (offsetText.empty())
        return mustHit ? Pointing::PointOn(*object) : MiddleOf(*object);
    const auto middle = MiddleOf(*object);
    const auto offset = ParsePoint(offsetText);
    return middle && offset ? std::optional(*middle + *offset) : std::nullopt;
}

std::optional<Vec2> PointOnSlider(std::string_view name, float value) {
    const Ref<SceneObject> object = Scenes::Find(name);
    const Ref<Slider> slider = object ? object->Get<Slider>() : nullptr;
    const UiRect* track = slider && slider->handle ? slider->handle->ParentRect() : nullptr;
    if (!track)
        return std::nullopt;
    const float amount = InverseLerp(slider->minValue, slider->maxValue, value);
    const int along = Index(AxisOf(slider->direction));
    const Rect bounds = track->WorldBounds();
    Vec2 point = bounds.Center();
    point[along] = Lerp(bounds.min[along], bounds.max[along], IsReversed(slider->direction) ? 1 - amount : amount);
    return point;
}

std::optional<Vec2> PointOfHandle(std::string_view name) {
    const Ref<SceneObject> object = Scenes::Find(name);
    const Ref<Slider> slider = object ? object->Get<Slider>() : nullptr;
    if (!slider || !slider->handle)
        return std::nullopt;
    Pointing::RefreshCanvases();
    return Pointing::PointOn(slider->handle->Object());
}

std::optional<Vec2> PointOfOption(std::string_view lineId) {
    const std::optional<std::string> wording = WordingOf(lineId);
    if (!wording)
        return std::nullopt;
    for (const Ref<Text>& text : SeenTexts())
        if (const auto button = text->Object().GetInParents<Button>(); button && text->GetText().starts_with(*wording))
            return Pointing::PointOn(button->Object());
    return std::nullopt;
}

bool ShowsText(std::string_view part) {
    const auto hasPart = [part](const Ref<Text>& text) { return text->GetText().find(part) != std::string::npos; };
    return std::ranges::any_of(SeenTexts(), hasPart);
}

bool IsAnyTextTyping() {
    return Time::Scale() > 0 && std::ranges::any_of(Scenes::GetAll<Typewriter>(), &Typewriter::IsTyping);
}

std::optional<std::string> FindOverflow() {
    const std::vector<std::string> overflows = FindOverflowingTexts();
    return overflows.empty() ? std::nullopt : std::optional(overflows.front());
}

std::string Impression() {
    constexpr int kColumns = 32;
    constexpr int kRows = 18;
    const Bitmap picture = Picture::Take();
    std::vector<int> sums(std::size_t{kColumns} * kRows * 3);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int cell = y * kRows / picture.height * kColumns + x * kColumns / picture.width;
            const auto pixel = picture.At(x, y);
            for (int channel = 0; const int value : {pixel.r, pixel.g, pixel.b})
                sums[cell * 3 + channel++] += value;
        }
    }
    std::string cells;
    for (const int sum : sums)
        cells += static_cast<char>(sum / (picture.width * picture.height / (kColumns * kRows)));
    return cells;
}

float PercentChanged(std::string_view before, std::string_view after) {
    constexpr int kNoticeable = 10;
    int changed = 0;
    for (std::size_t index = 0; index < before.size(); ++index)
        changed += std::abs(static_cast<std::uint8_t>(before[index]) - static_cast<std::uint8_t>(after.at(index))) >
                   kNoticeable;
    return 100.0f * static_cast<float>(changed) / static_cast<float>(before.size());
}

} // namespace Walkthrough::Sight
