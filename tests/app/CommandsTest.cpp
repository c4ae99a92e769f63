/*
 * Runs the commands of the listed groups in an empty scene, each from a dialogue node of its own,
 * and expects one log message and an ended dialogue. The script is generated from the table, so a
 * new command in one of these groups is tried without a change here.
 */
#include "app/commands/Commands.h"

#include "game/dialogue/DialogController.h"
#include "support/game/GameTest.h"

namespace Orvane {
namespace {

using Engine::Script::Parameter;

/// The command with words that it accepts, as far as they can be without a scene.
std::string CallOf(const std::string& name, const Engine::Script::Command& command) {
    // Words for commands that are not given the general filler below.
    const std::map<std::string, std::string> meaningful{
        {"switch_fix_system_to", "Clinic"},
        {"switch_outside_to", "Subway"},
        {"init_environment", "Day"},
        {"set_time_of_day", "Day"},
        {"set_weather", "Rainy"},
        {"set_light_state", "Normal"},
        {"set_small_light_state", "Operation"},
        {"set_small_light_status", "Normal"},
    };
    if (const auto words = meaningful.find(name); words != meaningful.end())
        return name + ' ' + words->second;
    std::string call = name;
    // Parameters with defaults are left out: float float int=10 after shake_camera becomes
    // "shake_camera 1 1".
    for (const Parameter& parameter : command.parameters) {
        if (!parameter.defaultText)
            call += parameter.type == Parameter::Type::Truth ? " true" : " 1";
    }
    return call;
}

using CommandsTest = Testing::GameTest;

TEST_F(CommandsTest, OneWhoseSceneIsAbsentSaysSoAndEnds) {
    CommandTable table;
    for (const auto group : {RegisterStageCommands, RegisterRepairFlowCommands, RegisterScreenCommands,
                             RegisterClinicCommands, RegisterBoardCommands, RegisterLightCommands,
                             RegisterHeartCommands, RegisterEngineCommands, RegisterGearCommands})
        group(table);
    std::string script = "node Start\n";
    for (const auto& [name, command] : table.Commands())
        script += "node " + name + "\n    do " + CallOf(name, command) + '\n';
    Play(kEmptyScene, script);

    for (const auto& [name, command] : table.Commands()) {
        log.Take("");
        DialogController::Instance()->StartDialogNode(name);
        // The test advances no frame in between, so even a command that waits has to end within
        // the call above.
        EXPECT_FALSE(DialogController::Instance()->IsDialogRunning()) << name;
        EXPECT_EQ(log.Take(""), 1) << name;
    }
}

} // namespace
} // namespace Orvane
