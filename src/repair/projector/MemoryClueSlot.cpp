/*
 * Takes a punched tape into the projector and hands it to the scene's MemoryProcess. StartSlot
 * looks that process up, so it has to run before a tape goes in; without it the tape is kept but
 * nothing is tuned. OnClueInserted fills punchTape, which MemoryProcess reads again for the
 * playback and for marking the tape used.
 */
#include "repair/projector/MemoryClueSlot.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair/projector/MemoryProcess.h"

namespace Orvane {

void MemoryClueSlot::StartMemoryFilm() {
    if (filmImage)
        _memoryFilm = Engine::Tweens::MoveLocalX(filmImage->Transform(), -1256, 1)
                          .WithEase(Engine::Ease::Linear)
                          .LoopForever(Engine::Looping::Restart);
}

void MemoryClueSlot::StopMemoryFilm() {
    // Killed first, so that the endless tween cannot move the film again after the reset.
    _memoryFilm.Kill();
    if (filmImage)
        filmImage->Transform().SetLocalPosition(Vec3(0));
}

void MemoryClueSlot::StartSlot() {
    ClueSlotBase::StartSlot();
    memoryManager = Engine::Scenes::Get<MemoryProcess>(Engine::Inactive::Include);
    expectedClueType = ClueType::PunchTape;
}

void MemoryClueSlot::OnClueInserted(const std::shared_ptr<Clue>& clue) {
    // A clue of another type leaves punchTape null: no search starts, yet the clue still leaves
    // the favourites below.
    punchTape = std::dynamic_pointer_cast<PunchTape>(clue);
    ShowCover(false);
    if (punchTape) {
        Log::Info("播放记忆：" + punchTape->memoryIndex);
        if (memoryManager)
            StartRoutine(memoryManager->SearchMemory(punchTape));
    }
    if (const Ref<FavoritesManager> favorites = FavoritesManager::Instance())
        favorites->RemoveClue(clue);
}

} // namespace Orvane
