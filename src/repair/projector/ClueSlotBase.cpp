/*
 * Takes a dropped clue into a free slot and plays the insertion before telling the derived class.
 * OnDrop decides, Insert fills the slot and starts the looping film and reel, and the end of the
 * tape's slide calls OnClueInserted and stops them. Derived slots hook in through StartSlot,
 * OnClueInserted and ReleaseSlot.
 */
#include "repair/projector/ClueSlotBase.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/audio/AudioManager.h"
#include "repair/drawer/ClueInteraction.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair/tape/ClueItem.h"

namespace Orvane {
namespace {

constexpr float kFilmEndX = -494;
constexpr float kTapeInY = -473;
constexpr float kTapeRestY = -3;
constexpr float kInsertSeconds = 4;

void Show(const Ref<Engine::Image>& image, bool shown) {
    if (image)
        image->Object().SetActive(shown);
}

Engine::Tween SlideY(Engine::UiRect& rect, float y, float duration) {
    return Engine::Tweens::To(rect, &Engine::UiRect::AnchoredY, &Engine::UiRect::SetAnchoredY, y, duration);
}

} // namespace

// Only frees the slot and opens the cover. The item is not sent back here, and currentClueItem is
// cleared, so a caller that wants it returned must take it first.
void ClueSlotBase::ReleaseSlot() {
    Log::Info("释放记忆插槽");
    ShowCover(true);
    isOccupied = false;
    currentClueItem = nullptr;
    interaction = nullptr;
}

void ClueSlotBase::ShowCover(bool open) const {
    Show(coverOpen, open);
    Show(coverClose, !open);
}

void ClueSlotBase::StartFilmAnimation() {
    if (filmImage)
        _film = Engine::Tweens::MoveLocalX(filmImage->Transform(), kFilmEndX, 1)
                    .WithEase(Engine::Ease::Linear)
                    .LoopForever(Engine::Looping::Restart);
    // A full turn ends where it began, so the restart does not show.
    if (RoateImage)
        _reel = Engine::Tweens::Spin(RoateImage->Transform(), 360, 1)
                    .WithEase(Engine::Ease::Linear)
                    .LoopForever(Engine::Looping::Restart);
}

void ClueSlotBase::StopFilmAnimation() {
    _film.Kill();
    _reel.Kill();
}

// Leaves the slot occupied; freeing it is up to ReleaseSlot.
void ClueSlotBase::ReturnClueToCollection(ClueItem& clueItem) {
    if (const Ref<ClueInteraction> itsInteraction = clueItem.Object().Get<ClueInteraction>())
        itsInteraction->ReturnToOriginalPosition();
    if (const Ref<FavoritesManager> favorites = FavoritesManager::Instance())
        favorites->AddClue(clueItem.GetClueData());
}

// OnStart is final and does nothing but call this, so an override that still wants the cover
// closed and the tape hidden must call it.
void ClueSlotBase::StartSlot() {
    currentClueItem = nullptr;
    ShowCover(false);
    Show(punchTapeImage, false);
}

void ClueSlotBase::OnClueInserted(const std::shared_ptr<Clue>& /*clue*/) {
    Log::Info("Clue inserted in base slot.");
}

void ClueSlotBase::OnDrop(const Engine::PointerEvent& event) {
    const Ref<ClueItem> item = event.dragged ? event.dragged->Get<ClueItem>() : nullptr;
    if (!item)
        return;
    const std::shared_ptr<Clue> clue = item->GetClueData();
    interaction = item->Object().Get<ClueInteraction>();
    if (clue && interaction && !isOccupied)
        Insert(*item, clue);
    else if (interaction)
        interaction->ReturnToOriginalPosition();
}

void ClueSlotBase::Insert(ClueItem& item, const std::shared_ptr<Clue>& clue) {
    interaction->SetClueParentAndPosition(Object());
    currentClueItem = &item;
    // Set before the slide, so that a second drop during the four seconds is refused.
    isOccupied = true;
    Show(punchTapeImage, true);
    Kit::AudioManager::Instance()->PlaySfx("event:/ActionFB/mem_insert");
    StartFilmAnimation();
    if (const Ref<FavoritesManager> favorites = FavoritesManager::Instance())
        favorites->CloseFavorites();
    // Without a tape picture there is no slide to wait for, so the clue is reported at once.
    if (!punchTapeImage) {
        OnClueInserted(clue);
        return StopFilmAnimation();
    }
    // The callback holds its own share of the clue, which keeps it alive until the slide ends.
    SlideY(punchTapeImage->GetRect(), kTapeInY, kInsertSeconds).WhenCompleted(*this, [this, clue] {
        Show(punchTapeImage, false);
        // Goes back to the rest position while hidden, ready for the next insertion.
        SlideY(punchTapeImage->GetRect(), kTapeRestY, 0.1f);
        OnClueInserted(clue);
        // Comes after OnClueInserted, so a film that an override starts there is stopped again.
        StopFilmAnimation();
    });
}

} // namespace Orvane
