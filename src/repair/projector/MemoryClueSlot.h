// The memory projector's slot: a punched tape that goes in starts the memory tuning, and leaves the favourites.
#pragma once

#include "repair/projector/ClueSlotBase.h"

namespace Orvane {

class MemoryProcess;

class MemoryClueSlot : public ClueSlotBase {
public:
    Ref<MemoryProcess> memoryManager;     ///< The scene's.
    std::shared_ptr<PunchTape> punchTape; ///< The tape inserted last, or none.

    /// A longer film run than the insert's; kept for scenes, nothing calls them.
    void StartMemoryFilm();
    void StopMemoryFilm();

protected:
    void StartSlot() override;
    void OnClueInserted(const std::shared_ptr<Clue>& clue) override;

private:
    Engine::Tween _memoryFilm;

    REFLECT(MemoryClueSlot, (ClueSlotBase));
};

} // namespace Orvane
