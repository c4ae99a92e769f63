// The favourites drawer: the saved list of punched tapes, shown as one item each. It slides in from its hidden place
// and out again. The list lives in a save record that this manager registers; the items are rebuilt from it whenever
// it changes or is restored.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "repair/drawer/ClueData.h"

#include <memory>

namespace Engine {
class Template;
class UiRect;
} // namespace Engine

namespace Orvane {

class FavoritesManager : public Component {
public:
    /// The one that woke last, or none.
    static Ref<FavoritesManager> Instance();

    Ref<SceneObject> favoritesUI; ///< The drawer.
    Ref<Engine::UiRect> favoritesUIRectTransform;
    Ref<SceneObject> punchTapeContent; ///< The items' parent.
    std::shared_ptr<Engine::Template> clueItemTemplate;
    std::shared_ptr<Engine::Template> imageClueItemTemplate;
    Ref<SceneObject> punchTapePanel;
    Vec2 hiddenPosition{0};
    Vec2 visiblePosition{0};

    const ClueData& Data() const { return *_clueData; }

    /// Takes a punched tape that is not listed yet; anything else changes nothing.
    void AddClue(const std::shared_ptr<Clue>& clue);
    void RemoveClue(const std::shared_ptr<Clue>& clue);
    void OpenFavorites();
    void CloseFavorites();

private:
    void OnWake() override;
    void OnStart() override;

    void RebuildItems();
    void Slide(Vec2 to);

    std::shared_ptr<ClueData> _clueData = std::make_shared<ClueData>();
    Engine::Tween _slide;

    REFLECT(FavoritesManager, (), favoritesUI, punchTapeContent, clueItemTemplate, imageClueItemTemplate,
            punchTapePanel, OpenFavorites, CloseFavorites);
};

} // namespace Orvane
