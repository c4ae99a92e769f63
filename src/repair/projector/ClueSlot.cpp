/*
 * Accepts a dropped clue when the slot is free and the type matches, takes it out of the
 * favourites and moves its item into the slot. A punched tape also starts the memory search. The
 * slot then refuses drops until ReleaseSlot.
 */
#include "repair/projector/ClueSlot.h"

#include "engine/scene/Scenes.h"
#include "repair/drawer/ClueInteraction.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair/projector/MemoryProcess.h"
#include "repair/tape/ClueItem.h"

namespace Orvane {

void ClueSlot::ReleaseSlot() {
    isOccupied = false;
    // The item is sent back before the reference to it is cleared.
    if (interaction)
        interaction->ReturnToOriginalPosition();
    interaction = nullptr;
    punchTape = nullptr;
}

void ClueSlot::OnStart() {
    // Inactive objects are searched too, so a MemoryProcess that is still switched off is found.
    memoryManager = Engine::Scenes::Get<MemoryProcess>(Engine::Inactive::Include);
    interaction = nullptr;
    punchTape = nullptr;
}

void ClueSlot::OnDrop(const Engine::PointerEvent& event) {
    if (isOccupied) {
        Log::Info("is using");
        return;
    }
    const Ref<ClueItem> item = event.dragged ? event.dragged->Get<ClueItem>() : nullptr;
    if (!item)
        return;
    const std::shared_ptr<Clue> clue = item->GetClueData();
    const Ref<ClueInteraction> dropped = item->Object().Get<ClueInteraction>();
    if (!clue)
        return;
    Log::Info(std::string(Engine::EnumName(clue->GetClueType())) + "  " +
              std::string(Engine::EnumName(expectedClueType)));
    // With PunchTape expected, a clue of another type goes back to its place and the slot stays
    // free.
    if (clue->GetClueType() != expectedClueType || !dropped) {
        if (dropped)
            dropped->ReturnToOriginalPosition();
        return;
    }
    interaction = dropped;
    isOccupied = true;
    if (const Ref<FavoritesManager> favorites = FavoritesManager::Instance())
        favorites->RemoveClue(clue);
    Log::Info("success");
    dropped->SetClueParentAndPosition(Object());
    // The expected type can be set to another kind; such a clue fills the slot but starts no
    // search.
    if (auto tape = std::dynamic_pointer_cast<PunchTape>(clue)) {
        punchTape = tape;
        Log::Info("播放记忆：" + tape->memoryIndex);
        if (memoryManager)
            StartRoutine(memoryManager->SearchMemory(tape));
    }
}

} // namespace Orvane
