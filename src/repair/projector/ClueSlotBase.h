// A slot that a favourite is dropped into. A free slot takes the clue: the item goes, the tape slides in over four
// seconds while the film runs and the reel turns, and then the derived slot hears of the clue. An occupied slot sends
// the item back; ReleaseSlot frees it.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvent.h"
#include "framework/Basics.h"
#include "repair/tape/Clue.h"

#include <memory>

namespace Engine {
class Image;
}

namespace Orvane {

class ClueInteraction;
class ClueItem;

class ClueSlotBase : public Component, public Engine::PointerHandler {
public:
    Ref<Engine::Image> filmImage;
    Ref<Engine::Image> RoateImage;                   ///< The reel.
    ClueType expectedClueType = ClueType::PunchTape; ///< For derived slots; a drop here does not look at it.
    Ref<ClueInteraction> interaction;
    Ref<ClueItem> currentClueItem;
    Ref<Engine::Image> punchTapeImage;
    Ref<Engine::Image> coverClose;
    Ref<Engine::Image> coverOpen;
    bool isOccupied = false;
    bool isLocked = false; ///< Kept for the scene; nothing reads it.

    virtual void ReleaseSlot();
    /// Shows the open cover or the closed one.
    void ShowCover(bool open) const;
    void StartFilmAnimation();
    void StopFilmAnimation();
    /// The item goes back to its place, and its clue into the favourites.
    void ReturnClueToCollection(ClueItem& clueItem);
    void SetSlotCorrect() { isLocked = true; }
    void SetSlotLockState(bool value) { isLocked = value; }

protected:
    /// Of a slot that starts.
    virtual void StartSlot();
    /// Once the tape has gone in.
    virtual void OnClueInserted(const std::shared_ptr<Clue>& clue);

private:
    void OnStart() final { StartSlot(); }
    void OnDrop(const Engine::PointerEvent& event) final;

    void Insert(ClueItem& item, const std::shared_ptr<Clue>& clue);

    Engine::Tween _film;
    Engine::Tween _reel;

    REFLECT(ClueSlotBase, (), filmImage, RoateImage, punchTapeImage, coverClose, coverOpen, ReleaseSlot);
};

} // namespace Orvane
