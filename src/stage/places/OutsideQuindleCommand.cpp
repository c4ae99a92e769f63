/*
 * Passes the timeline commands to the scene's OutsideCenter, if there is one. PlayTimeline lasts
 * until the timeline no longer plays, while PlayTimelineAsync returns once it has started it.
 */
#include "stage/places/OutsideQuindleCommand.h"

#include "stage/CommandChecks.h"
#include "stage/places/OutsideCenter.h"

namespace Orvane::OutsideQuindleCommand {

Routine PlayTimeline() {
    if (const Ref<OutsideCenter> outside = ManagerOnStage<OutsideCenter>())
        co_await outside->PlayTimelineRoutine();
}

void PlayTimelineAsync(const std::string& timelinePath) {
    if (const Ref<OutsideCenter> outside = ManagerOnStage<OutsideCenter>())
        outside->PlayTimelineAsync(timelinePath);
}

} // namespace Orvane::OutsideQuindleCommand
