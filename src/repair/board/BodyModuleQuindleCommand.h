// The dialogue's commands for the board, its modules, the plug and the tape printer. Each does nothing where there is
// no module of that name in the group that is shown, or no such part on it. With no board at all it throws, which the
// dialogue logs with its line.
#pragma once

#include "framework/Basics.h"

#include <string>

namespace Orvane::BodyModuleQuindleCommand {

void Reset_Plug();
/// Only resets the plug.
void EnableCut(const std::string& moduleName);
void DropCable();
void RetractCable();

void ShowHeatMap();
void HideHeatMap();
void SetHeat(int heatValue);

void SetSocketAvailable(const std::string& moduleName, bool available);
/// Warns of a name that no module has.
void ModuleHightLight(const std::string& moduleName, bool enable);
void ModuleAlarm(const std::string& moduleName, bool enable);

void Temp_InstallUF();
void Temp_RemoveUF();
void Temp_InstallUFCover();
void Temp_RemoveUFCover();
/// These two mean the UF's colour part.
void Temp_InstallUFChip();
void Temp_RemoveUFChip();
void Temp_InstallChip();
void Temp_RemoveChip();

Routine PrintPunchTapes(int count);

void StartHeadBreathing();
void StopHeadBreathing();
void TriggerHeadPainShake();
void StartHeadContinuousPain();
void StopHeadContinuousPain();

} // namespace Orvane::BodyModuleQuindleCommand
