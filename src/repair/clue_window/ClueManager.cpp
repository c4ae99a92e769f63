/*
 * Turns story requests into punched tapes, which go straight to the favourites or into a window. A
 * window opened by the story is remembered in `currentClue`, and a later collecting call reads its
 * clue, closes it and forgets it.
 */
#include "repair/clue_window/ClueManager.h"

#include "engine/controls/Notification.h"
#include "engine/scene/Template.h"
#include "presentation/localization/LocalizationKit.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair/tape/Clue.h"
#include "repair/tape/ClueItem.h"

namespace Orvane {

void ClueManager::GeneratePunchTapeWindow(std::string clueName, std::string category, std::string memoryIndex,
                                          bool directlyAddToFavorites) {
    // The tape takes the category before the name, the reverse of this method's order: in the
    // sample below, "视觉" is the category, "sky" the name and "blue" the memory index.
    auto tape = std::make_shared<PunchTape>(std::move(category), std::move(clueName), std::move(memoryIndex));
    if (directlyAddToFavorites) {
        if (const Ref<FavoritesManager> favorites = FavoritesManager::Instance())
            favorites->AddClue(tape);
        return;
    }
    currentClue = OpenWindow(tape);
}

void ClueManager::EnabeClueInteraction(const std::optional<std::string>& nodeID) {
    if (nodeID)
        return;
    if (!currentClue) {
        Log::Warning("CollectionClue: no clue window is open");
        return;
    }
    const Ref<ClueItem> item = currentClue->Get<ClueItem>();
    // Taken before the window is destroyed; the shared pointer keeps the clue alive for the
    // favourites.
    const std::shared_ptr<Clue> clue = item ? item->GetClueData() : nullptr;
    if (!clue || clue->GetClueType() != ClueType::PunchTape) {
        Log::Info("收藏线索版成功！");
        currentClue->Destroy();
    } else {
        if (const Ref<FavoritesManager> favorites = FavoritesManager::Instance())
            favorites->AddClue(clue);
        currentClue->Destroy();
        Log::Info("收藏文件夹成功！");
    }
    // Forgotten, so that a second call ends at the warning above.
    currentClue = nullptr;
}

void ClueManager::ShowNotification(const std::string& Title, const std::string& message) {
    TopNotification->SetTitle(Framework::LocalizationKit::LocalizeParam(Title));
    TopNotification->SetDescription(Framework::LocalizationKit::LocalizeParam(message));
    TopNotification->Show();
}

void ClueManager::GetPunchTape() {
    OpenWindow(std::make_shared<PunchTape>("视觉", "sky", "blue"));
}

Ref<SceneObject> ClueManager::OpenWindow(const std::shared_ptr<PunchTape>& tape) {
    const Ref<SceneObject> window = punchTapeclueTemplate->Instantiate(canvas.Get());
    // Without a window there is nothing to fill, and the caller gets the empty reference.
    if (const Ref<ClueItem> item = window ? window->Get<ClueItem>() : nullptr)
        item->Setup(tape);
    return window;
}

} // namespace Orvane
