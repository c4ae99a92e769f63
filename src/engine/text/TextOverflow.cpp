#include "engine/text/TextOverflow.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"

#include <fmt/format.h>

namespace Engine {

std::vector<std::string> FindOverflowingTexts() {
    std::vector<std::string> found;
    for (const Ref<Text>& text : Scenes::GetAll<Text>()) {
        if (text->IsLive() && text->color.a > 0 && text->Overflows()) {
            const Vec2 box = text->LocalRect().Size();
            found.push_back(fmt::format("{} does not fit its box of {:.0f} by {:.0f}: \"{}\"", text->Description(),
                                        box.x, box.y, text->Shaped().plain));
        }
    }
    return found;
}

} // namespace Engine
