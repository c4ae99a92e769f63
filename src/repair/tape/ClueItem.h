// One clue shown in the interface: a favourite in the drawer or the clue window that the story opens. It keeps the
// clue it shows; the clue is shared with the favourites.
#pragma once

#include "framework/Basics.h"

#include <memory>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Orvane {

class Clue;

class ClueItem : public Component {
public:
    Ref<Engine::Image> clueImageUI;
    Ref<Engine::Text> categoryText;
    Ref<Engine::Text> nameText;
    std::string nameFormat = "{0}"; ///< Takes the clue's name.
    Ref<SceneObject> stateText;     ///< The used marker.
    bool used = false;              ///< Shows the item as used, whatever its clue.

    void Setup(std::shared_ptr<Clue> clue);
    std::shared_ptr<Clue> GetClueData() const { return _clueData; }

    /// Greys the image and shows the used marker, where the item has them.
    void ShowUsed();
    void ShowTexts(const std::string& category, const std::string& name);

private:
    std::shared_ptr<Clue> _clueData;

    REFLECT(ClueItem, (), clueImageUI, categoryText, nameText, nameFormat, stateText, used);
};

} // namespace Orvane
