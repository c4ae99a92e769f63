// A strip that slides across with a clue's name and category on it. Nothing in the game calls it; a scene may.
#pragma once

#include "framework/Basics.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
class UiRect;
} // namespace Engine

namespace Orvane {

class ClueDisplayManager : public Component {
public:
    Ref<Engine::UiRect> punchTapeCurrentPos; ///< The strip.
    float punchTapeStartPosX = 0;            ///< Half the strip's width, found when it starts.
    Ref<Engine::Text> nameText;
    Ref<Engine::Text> categoryText;

    /// Slides the strip across in 2 s, then calls `onComplete` if given.
    void InitializeClueDisplay(const std::string& clueName, const std::string& category,
                               std::function<void()> onComplete = {});
    void ResetClueDisplay();

private:
    void OnStart() override;

    void SetTexts(const std::string& name, const std::string& category) const;

    REFLECT(ClueDisplayManager, (), punchTapeCurrentPos, nameText, categoryText);
};

} // namespace Orvane
