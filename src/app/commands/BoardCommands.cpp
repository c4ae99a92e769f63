#include "app/commands/Commands.h"
#include "repair/board/BodyModuleQuindleCommand.h"

namespace Orvane {

void RegisterBoardCommands(CommandTable& table) {
    using Board = BodyModuleQuindleCommand;

    table.Add("enable_cut", &Board::EnableCut);
    table.Add("Reset_Plug", &Board::Reset_Plug);
    table.Add("DropCable", &Board::DropCable);
    table.Add("RetractCable", &Board::RetractCable);

    table.Add("ShowHeatMap", &Board::ShowHeatMap);
    table.Add("HideHeatMap", &Board::HideHeatMap);
    table.Add("SetHeat", &Board::SetHeat);

    table.Add("SetSocketAvailable", &Board::SetSocketAvailable);
    table.Add("ModuleHightLight", &Board::ModuleHightLight);
    table.Add("ModuleAlarm", &Board::ModuleAlarm);

    table.Add("Temp_InstallUF", &Board::Temp_InstallUF);
    table.Add("Temp_RemoveUF", &Board::Temp_RemoveUF);
    table.Add("Temp_InstallUFCover", &Board::Temp_InstallUFCover);
    table.Add("Temp_RemoveUFCover", &Board::Temp_RemoveUFCover);
    table.Add("Temp_InstallUFColor", &Board::Temp_InstallUFChip);
    table.Add("Temp_RemoveUFColor", &Board::Temp_RemoveUFChip);
    table.Add("Temp_InstallChip", &Board::Temp_InstallChip);
    table.Add("Temp_RemoveChip", &Board::Temp_RemoveChip);

    table.Add("PrintPunchTapes", &Board::PrintPunchTapes);

    table.Add("StartHeadBreathing", &Board::StartHeadBreathing);
    table.Add("StopHeadBreathing", &Board::StopHeadBreathing);
    table.Add("TriggerHeadPainShake", &Board::TriggerHeadPainShake);
    table.Add("StartHeadContinuousPain", &Board::StartHeadContinuousPain);
    table.Add("StopHeadContinuousPain", &Board::StopHeadContinuousPain);
}

} // namespace Orvane
