// The older drop slot: it takes only a clue of its expected type, straight away and without the insert show, and
// starts the memory tuning of a punched tape. Scenes may still use it.
#pragma once

#include "engine/ui/PointerEvent.h"
#include "framework/Basics.h"
#include "repair/tape/Clue.h"

#include <memory>

namespace Orvane {

class ClueInteraction;
class MemoryProcess;

class ClueSlot : public Component, public Engine::PointerHandler {
public:
    ClueType expectedClueType = ClueType::PunchTape;
    Ref<MemoryProcess> memoryManager; ///< The scene's.
    std::shared_ptr<PunchTape> punchTape;
    Ref<ClueInteraction> interaction;
    bool isOccupied = false;

    void ReleaseSlot();

private:
    void OnStart() override;
    void OnDrop(const Engine::PointerEvent& event) override;

    REFLECT(ClueSlot, (), expectedClueType, ReleaseSlot);
};

} // namespace Orvane
