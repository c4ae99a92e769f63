/*
 * Lists the texts that can be seen and describes those that overflow their boxes.
 * FindOverflowingTexts builds on SeenTexts, which refreshes the canvases before it collects and
 * filters.
 */
#include "engine/text/TextOverflow.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointing.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Climbs from the text's own object to the root, since one group with alpha 0 hides everything
// below it. Alphas are not multiplied, so a faint text still counts as seen.
bool IsSeen(const Text& text) {
    for (const SceneObject* object = &text.Object(); object; object = object->Parent())
        if (const auto group = object->Get<CanvasGroup>(); group && group->alpha == 0)
            return false;
    return text.IsLive() && text.color.a > 0;
}

} // namespace

std::vector<Ref<Text>> SeenTexts() {
    Pointing::RefreshCanvases();
    std::vector<Ref<Text>> texts = Scenes::GetAll<Text>();
    std::erase_if(texts, [](const Ref<Text>& text) { return !IsSeen(*text); });
    return texts;
}

std::vector<std::string> FindOverflowingTexts() {
    std::vector<std::string> found;
    for (const Ref<Text>& text : SeenTexts()) {
        if (text->Overflows()) {
            const Vec2 box = text->LocalRect().Size();
            found.push_back(fmt::format("{} does not fit its box of {:.0f} by {:.0f}: \"{}\"", text->Description(),
                                        box.x, box.y, text->Shaped().plain));
        }
    }
    return found;
}

} // namespace Engine
