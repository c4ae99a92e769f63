#include "walkthroughs/runner/Sight.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/script/ScriptRunner.h"
#include "engine/text/Text.h"
#include "engine/text/TextOverflow.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointing.h"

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

} // namespace Walkthrough::Sight
