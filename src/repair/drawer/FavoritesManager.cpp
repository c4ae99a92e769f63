/*
 * Keeps the saved list of tapes and the items on screen in step by building all items anew after
 * each change, restore, opening or closing. Waking registers the list for saving and listens for
 * its restore; starting works out the two resting places of the drawer and hides it. Opening and
 * closing share one slide, so the later call wins over one still under way.
 */
#include "repair/drawer/FavoritesManager.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"
#include "game/storage/StorageSystem.h"
#include "repair/drawer/ClueInteraction.h"
#include "repair/tape/ClueItem.h"

#include <algorithm>

namespace Orvane {
namespace {

constexpr float kSlideSeconds = 0.5f;

struct Latest {
    Ref<FavoritesManager> manager;
};

} // namespace

Ref<FavoritesManager> FavoritesManager::Instance() {
    return Service<Latest>().manager;
}

void FavoritesManager::AddClue(const std::shared_ptr<Clue>& clue) {
    // The cast gives null for a null clue and for any clue that is not a punched tape, and both
    // are turned away below. Tapes are compared by pointer, so two separate tapes with equal
    // fields count as different.
    auto tape = std::dynamic_pointer_cast<PunchTape>(clue);
    auto& list = _clueData->punchTapeFavorites;
    if (!tape || std::ranges::find(list, tape) != list.end())
        return;
    list.push_back(std::move(tape));
    RebuildItems();
}

void FavoritesManager::RemoveClue(const std::shared_ptr<Clue>& clue) {
    auto& list = _clueData->punchTapeFavorites;
    const auto listed = std::ranges::find(list, std::dynamic_pointer_cast<PunchTape>(clue));
    if (!clue || listed == list.end())
        return;
    list.erase(listed);
    RebuildItems();
}

void FavoritesManager::OpenFavorites() {
    RebuildItems();
    favoritesUI->SetActive(true);
    RebuildItems();
    if (punchTapePanel)
        punchTapePanel->SetActive(true);
    Slide(visiblePosition);
}

void FavoritesManager::CloseFavorites() {
    RebuildItems();
    Slide(hiddenPosition);
    // The drawer stays active until it has slid out. Opening it again in time kills this slide,
    // and the drawer is not switched off.
    _slide.WhenCompleted(*this, [this] { favoritesUI->SetActive(false); });
}

void FavoritesManager::OnWake() {
    Service<Latest>().manager = this;
    if (const Ref<StorageSystem> storage = StorageSystem::Instance())
        storage->RegisterData(_clueData);
    _clueData->LoadEvent.Connect(*this, [this](ClueData&) { RebuildItems(); });
}

void FavoritesManager::OnStart() {
    favoritesUIRectTransform = favoritesUI->Get<Engine::UiRect>();
    const Vec2 shown = favoritesUIRectTransform->AnchoredPosition();
    // Both places derive from where the scene put the drawer, so it must be read before it is
    // moved. Placed at (-300, 40), it hides at (-600, 40) and opens at (-300, 0).
    hiddenPosition = {2 * shown.x, shown.y};
    visiblePosition = {shown.x, 0};
    favoritesUIRectTransform->SetAnchoredPosition(hiddenPosition);
    favoritesUI->SetActive(false);
    RebuildItems();
    if (punchTapePanel)
        punchTapePanel->SetActive(true);
}

void FavoritesManager::RebuildItems() {
    if (!punchTapeContent)
        return;
    for (SceneObject* child : punchTapeContent->Children())
        child->DestroyNow(); // the new items must not meet the old ones, which stay until the end of the frame
    for (const std::shared_ptr<PunchTape>& tape : _clueData->punchTapeFavorites) {
        const std::shared_ptr<Engine::Template>& made =
            tape->GetClueType() == ClueType::PunchTape ? clueItemTemplate : imageClueItemTemplate;
        // A tape whose template is not set gets no item but stays in the list.
        const Ref<SceneObject> item = made ? made->Instantiate(punchTapeContent.Get()) : nullptr;
        if (!item)
            continue;
        if (const Ref<ClueItem> shown = item->Get<ClueItem>())
            shown->Setup(tape);
        if (const Ref<ClueInteraction> interaction = item->Get<ClueInteraction>())
            interaction->SetIsFavorited(true);
    }
}

void FavoritesManager::Slide(Vec2 to) {
    _slide.Kill(); // a slide still going the other way would undo this one at its end
    _slide = Engine::Tweens::To(*favoritesUIRectTransform, &Engine::UiRect::AnchoredPosition,
                                &Engine::UiRect::SetAnchoredPosition, to, kSlideSeconds);
}

} // namespace Orvane
