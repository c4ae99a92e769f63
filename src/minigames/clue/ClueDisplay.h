// A clue's category and name in two texts, each after its label. Nothing in the game calls it; a scene may.
#pragma once

#include "framework/Basics.h"

#include <memory>

namespace Engine {
class Text;
}

namespace Orvane {

class Clue;

class ClueDisplay : public Component {
public:
    Ref<Engine::Text> categoryText;
    Ref<Engine::Text> nameText;

    void Setup(std::shared_ptr<Clue> clue);
    std::shared_ptr<Clue> GetClueData() const { return _clueData; }

private:
    std::shared_ptr<Clue> _clueData;

    REFLECT(ClueDisplay, (), categoryText, nameText);
};

} // namespace Orvane
