/*
 * Translates dialogue commands into calls on the board, its cable system, its modules and the tape
 * printer. It holds no state: each command looks its target up anew, so it follows a change of the
 * shown group. Module commands go through Module, and those for a part on a module through PartOf.
 * Commands that find no target end quietly, apart from the highlight, which logs a warning.
 */
#include "repair/board/BodyModuleQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/board/ChipModule.h"
#include "repair/board/USonvarule.h"
#include "repair/cable/CableSystem.h"
#include "repair/printer/PunchTapeSystem.h"

namespace Orvane::BodyModuleQuindleCommand {
namespace {

using FixSystem::BodyModule;
using FixSystem::BodyModuleSystem;

BodyModuleSystem& Board() {
    return FixSystem::Require<BodyModuleSystem>();
}

Ref<BodyModule> Module(std::string_view moduleName) {
    return Board().FindBodyModuleByName(moduleName);
}

// Gives null both for an unknown module and for a module without that component, so callers need a
// single test.
template <class Part>
Ref<Part> PartOf(std::string_view moduleName) {
    const auto module = Module(moduleName);
    return module ? module->Object().Get<Part>() : nullptr;
}

Ref<USonvarule> Uf() {
    return PartOf<USonvarule>("UF");
}

// The chip component is looked for on the module named "Color"; the UF's colour part is reached
// through Uf instead.
Ref<ChipModule> Chip() {
    return PartOf<ChipModule>("Color");
}

} // namespace

void Reset_Plug() {
    Board().ResetPlug();
}

// The name is ignored, so any module gives the same result.
void EnableCut(const std::string& /*moduleName*/) {
    Reset_Plug();
}

void DropCable() {
    Board().GetCableSystem()->DropDownCable();
}

void RetractCable() {
    Board().GetCableSystem()->PullUpCable();
}

void ShowHeatMap() {
    Board().ShowHeatMap();
}

void HideHeatMap() {
    Board().HideHeatMap();
}

void SetHeat(int heatValue) {
    Board().SetHeat(heatValue);
}

// An unavailable socket is passed over when the board looks for the closest module to plug into.
void SetSocketAvailable(const std::string& moduleName, bool available) {
    if (const auto module = Module(moduleName))
        module->SetSocketAvailable(available);
}

void ModuleHightLight(const std::string& moduleName, bool enable) {
    if (const auto module = Module(moduleName))
        module->Highlight(enable);
    else
        Log::Warning("Module " + moduleName + " not found!");
}

void ModuleAlarm(const std::string& moduleName, bool enable) {
    if (const auto module = Module(moduleName))
        module->Alarm(enable);
}

void Temp_InstallUF() {
    if (const auto uf = Uf()) {
        uf->InstallUSonvarule();
        // The socket opens only after the part is in place, and only if there is one; removal
        // closes it again.
        SetSocketAvailable("UF", true);
    }
}

void Temp_RemoveUF() {
    if (const auto uf = Uf()) {
        uf->RemoveUSonvarule();
        SetSocketAvailable("UF", false);
    }
}

void Temp_InstallUFCover() {
    if (const auto uf = Uf())
        uf->InstallUFCover();
}

void Temp_RemoveUFCover() {
    if (const auto uf = Uf()) {
        // The plug is reset before the cover goes, and stays untouched when there is no such part.
        Reset_Plug();
        uf->RemoveUFCover();
    }
}

void Temp_InstallUFChip() {
    if (const auto uf = Uf())
        uf->InstallUFColor();
}

void Temp_RemoveUFChip() {
    if (const auto uf = Uf())
        uf->RemoveUFColor();
}

void Temp_InstallChip() {
    if (const auto chip = Chip())
        chip->InstallChipModule();
}

void Temp_RemoveChip() {
    if (const auto chip = Chip())
        chip->RemoveChipModule();
}

// The printing runs as a routine of the printer, and this one waits for it, so the command lasts
// until the tapes are done.
Routine PrintPunchTapes(int count) {
    auto& printer = FixSystem::Require<PunchTapeSystem>();
    co_await printer.StartRoutine(printer.PrintPunchTapes(count));
}

// The head commands below go to the board, not to a module, so no name is looked up.
void StartHeadBreathing() {
    Board().StartBreathing();
}

void StopHeadBreathing() {
    Board().StopBreathing();
}

void TriggerHeadPainShake() {
    Board().TriggerPainShake();
}

void StartHeadContinuousPain() {
    Board().StartContinuousPain();
}

void StopHeadContinuousPain() {
    Board().StopContinuousPain();
}

} // namespace Orvane::BodyModuleQuindleCommand
