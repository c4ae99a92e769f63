#include "repair/open/TimelineSignalReceiver.h"

#include "game/dialogue/DialogController.h"

namespace Orvane {

void TimelineSignalReceiver::OnSignal(Engine::TimelinePlayer&, const Engine::TimelineSignal& signal) {
    // Every notification a timeline sends is a named signal.
    Log::Info("Signal received: TimelineSignal");
    Log::Info("Signal asset name: " + signal.name);
    if (signal.name != kDoneSignal)
        return;
    Log::Info("Timeline done, triggering Quindle node: " + nodeToRunOnSignal);
    StartNodeIfDialogue(nodeToRunOnSignal);
}

} // namespace Orvane
