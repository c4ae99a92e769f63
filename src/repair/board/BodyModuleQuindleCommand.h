// The dialogue's commands for the board, its modules, the plug and the tape printer. Each does nothing where there is
// no module of that name in the group that is shown, or no such part on it. With no board at all it throws, which the
// dialogue logs with its line.
#pragma once

#include "framework/Basics.h"

#include <string>

namespace Orvane {

// NOLINTBEGIN(readability-identifier-naming): the handlers bear their commands' names.
struct BodyModuleQuindleCommand {
    static void Reset_Plug();
    /// Only resets the plug.
    static void EnableCut(const std::string& moduleName);
    static void DropCable();
    static void RetractCable();

    static void ShowHeatMap();
    static void HideHeatMap();
    static void SetHeat(int heatValue);

    static void SetSocketAvailable(const std::string& moduleName, bool available);
    /// Warns of a name that no module has.
    static void ModuleHightLight(const std::string& moduleName, bool enable);
    static void ModuleAlarm(const std::string& moduleName, bool enable);

    static void Temp_InstallUF();
    static void Temp_RemoveUF();
    static void Temp_InstallUFCover();
    static void Temp_RemoveUFCover();
    /// These two mean the UF's colour part.
    static void Temp_InstallUFChip();
    static void Temp_RemoveUFChip();
    static void Temp_InstallChip();
    static void Temp_RemoveChip();

    static Routine PrintPunchTapes(int count);

    static void StartHeadBreathing();
    static void StopHeadBreathing();
    static void TriggerHeadPainShake();
    static void StartHeadContinuousPain();
    static void StopHeadContinuousPain();
};
// NOLINTEND(readability-identifier-naming)

} // namespace Orvane
