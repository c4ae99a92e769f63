/*
 * Fills one CommandTable with the game's script commands by handing the same table to each group's
 * register function in turn. A new group needs its declaration in Commands.h and a call here;
 * without the call, this function leaves that group's names out of the table.
 */
#include "app/commands/Commands.h"

namespace Orvane {

void RegisterCommands(CommandTable& table) {
    // The kits.
    RegisterCameraCommands(table);
    RegisterSceneToolCommands(table);
    RegisterAudioCommands(table);

    // The story.
    RegisterGeneralCommands(table);

    // The stage.
    RegisterStageCommands(table);

    // The repair room.
    RegisterScreenCommands(table);
    RegisterClinicCommands(table);
    RegisterRepairFlowCommands(table);
    RegisterBoardCommands(table);
    RegisterLightCommands(table);
    RegisterHeartCommands(table);
    RegisterOpenCommands(table);
    RegisterShockCommands(table);
    RegisterWhackCommands(table);

    // The mini-games.
    RegisterEngineCommands(table);
    RegisterGearCommands(table);
    RegisterExpressionCommands(table);
    RegisterClueCommands(table);
    RegisterEyeCommands(table);
    RegisterUFCommands(table);
}

} // namespace Orvane
