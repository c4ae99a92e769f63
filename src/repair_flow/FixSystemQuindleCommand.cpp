/*
 * Checks what the dialogue asks for and passes it to the repair scene. A bad state or a scene
 * without a repair room ends in a log line, and the dialogue goes on.
 */
#include "repair_flow/FixSystemQuindleCommand.h"

#include "engine/core/Strings.h"
#include "repair_flow/FixSystemCenter.h"

namespace Orvane::FixSystem::FixSystemQuindleCommand {
namespace {

// A number is tried first and cast without a look at its range; one that names no state later
// becomes the default state. Any other text must be a state's name, or the result is empty.
std::optional<FixState> ParseState(std::string_view text) {
    if (const std::optional<int> number = Engine::ParseInt(text))
        return static_cast<FixState>(*number);
    return Engine::EnumFromName<FixState>(text);
}

} // namespace

Routine SwitchFixSystemTo(std::string targetStateStr, std::string extraArg) {
    // The room is asked for as well as the state, because the state machine outlives its room and
    // would still answer.
    const std::optional<FixState> state = ParseState(targetStateStr);
    if (!state)
        Log::Info(targetStateStr + "不在FixState枚举中");
    else if (!FixSystemCenter::Instance())
        Log::Error("There is no repair room in this scene to switch to " + targetStateStr);
    else
        co_await FixSystemCenter::StateMachine()->SwitchState(*state, extraArg);
}

Routine PlayClinicCut() {
    if (FixSystemCenter::Instance())
        co_await FixSystemCenter::PlayClinicCut();
    else
        Log::Error("There is no repair room in this scene to play the clinic's cut in");
}

} // namespace Orvane::FixSystem::FixSystemQuindleCommand
