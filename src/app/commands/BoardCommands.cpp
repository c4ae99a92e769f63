/*
 * Binds the commands for the repair board to their functions. The text is the name that a script
 * writes, and the function behind it can be renamed freely, but a changed text breaks the scripts
 * that use it. Letter case and spelling are therefore kept as they stand, even where they vary.
 */
#include "app/commands/Commands.h"
#include "repair/board/BodyModuleQuindleCommand.h"

namespace Orvane {

void RegisterBoardCommands(CommandTable& table) {
    using namespace BodyModuleQuindleCommand;

    table.Add("enable_cut", &EnableCut);
    table.Add("Reset_Plug", &Reset_Plug);
    table.Add("DropCable", &DropCable);
    table.Add("RetractCable", &RetractCable);

    table.Add("ShowHeatMap", &ShowHeatMap);
    table.Add("HideHeatMap", &HideHeatMap);
    table.Add("SetHeat", &SetHeat);

    table.Add("SetSocketAvailable", &SetSocketAvailable);
    table.Add("ModuleHightLight", &ModuleHightLight);
    table.Add("ModuleAlarm", &ModuleAlarm);

    table.Add("Temp_InstallUF", &Temp_InstallUF);
    table.Add("Temp_RemoveUF", &Temp_RemoveUF);
    table.Add("Temp_InstallUFCover", &Temp_InstallUFCover);
    table.Add("Temp_RemoveUFCover", &Temp_RemoveUFCover);
    // The names part here: the two commands ending in UFColor call the functions ending in UFChip.
    // Temp_InstallChip and Temp_RemoveChip below are separate commands.
    table.Add("Temp_InstallUFColor", &Temp_InstallUFChip);
    table.Add("Temp_RemoveUFColor", &Temp_RemoveUFChip);
    table.Add("Temp_InstallChip", &Temp_InstallChip);
    table.Add("Temp_RemoveChip", &Temp_RemoveChip);

    table.Add("PrintPunchTapes", &PrintPunchTapes);

    table.Add("StartHeadBreathing", &StartHeadBreathing);
    table.Add("StopHeadBreathing", &StopHeadBreathing);
    table.Add("TriggerHeadPainShake", &TriggerHeadPainShake);
    table.Add("StartHeadContinuousPain", &StartHeadContinuousPain);
    table.Add("StopHeadContinuousPain", &StopHeadContinuousPain);
}

} // namespace Orvane
