#include "repair/board/BodyModuleQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/board/ChipModule.h"
#include "repair/board/USonvarule.h"
#include "repair/cable/CableSystem.h"
#include "repair/tape/PunchTapeSystem.h"

namespace Orvane {
namespace {

using FixSystem::BodyModule;
using FixSystem::BodyModuleSystem;

BodyModuleSystem& Board() {
    return *FixSystem::SystemDic().Get<BodyModuleSystem>();
}

Ref<BodyModule> Module(std::string_view moduleName) {
    return Board().FindBodyModuleByName(moduleName);
}

template <class Part>
Ref<Part> PartOf(std::string_view moduleName) {
    const auto module = Module(moduleName);
    return module ? module->Object().Get<Part>() : nullptr;
}

Ref<USonvarule> Uf() {
    return PartOf<USonvarule>("UF");
}

Ref<ChipModule> Chip() {
    return PartOf<ChipModule>("Color");
}

} // namespace

void BodyModuleQuindleCommand::Reset_Plug() {
    Board().ResetPlug();
}

void BodyModuleQuindleCommand::EnableCut(const std::string& /*moduleName*/) {
    Reset_Plug();
}

void BodyModuleQuindleCommand::DropCable() {
    Board().GetCableSystem()->DropDownCable();
}

void BodyModuleQuindleCommand::RetractCable() {
    Board().GetCableSystem()->PullUpCable();
}

void BodyModuleQuindleCommand::ShowHeatMap() {
    Board().ShowHeatMap();
}

void BodyModuleQuindleCommand::HideHeatMap() {
    Board().HideHeatMap();
}

void BodyModuleQuindleCommand::SetHeat(int heatValue) {
    Board().SetHeat(heatValue);
}

void BodyModuleQuindleCommand::SetSocketAvailable(const std::string& moduleName, bool available) {
    if (const auto module = Module(moduleName))
        module->SetSocketAvailable(available);
}

void BodyModuleQuindleCommand::ModuleHightLight(const std::string& moduleName, bool enable) {
    if (const auto module = Module(moduleName))
        module->Highlight(enable);
    else
        Log::Warning("Module " + moduleName + " not found!");
}

void BodyModuleQuindleCommand::ModuleAlarm(const std::string& moduleName, bool enable) {
    if (const auto module = Module(moduleName))
        module->Alarm(enable);
}

void BodyModuleQuindleCommand::Temp_InstallUF() {
    if (const auto uf = Uf()) {
        uf->InstallUSonvarule();
        SetSocketAvailable("UF", true);
    }
}

void BodyModuleQuindleCommand::Temp_RemoveUF() {
    if (const auto uf = Uf()) {
        uf->RemoveUSonvarule();
        SetSocketAvailable("UF", false);
    }
}

void BodyModuleQuindleCommand::Temp_InstallUFCover() {
    if (const auto uf = Uf())
        uf->InstallUFCover();
}

void BodyModuleQuindleCommand::Temp_RemoveUFCover() {
    if (const auto uf = Uf()) {
        Reset_Plug();
        uf->RemoveUFCover();
    }
}

void BodyModuleQuindleCommand::Temp_InstallUFChip() {
    if (const auto uf = Uf())
        uf->InstallUFColor();
}

void BodyModuleQuindleCommand::Temp_RemoveUFChip() {
    if (const auto uf = Uf())
        uf->RemoveUFColor();
}

void BodyModuleQuindleCommand::Temp_InstallChip() {
    if (const auto chip = Chip())
        chip->InstallChipModule();
}

void BodyModuleQuindleCommand::Temp_RemoveChip() {
    if (const auto chip = Chip())
        chip->RemoveChipModule();
}

Routine BodyModuleQuindleCommand::PrintPunchTapes(int count) {
    const auto printer = FixSystem::SystemDic().Get<PunchTapeSystem>();
    co_await printer->StartRoutine(printer->PrintPunchTapes(count));
}

void BodyModuleQuindleCommand::StartHeadBreathing() {
    Board().StartBreathing();
}

void BodyModuleQuindleCommand::StopHeadBreathing() {
    Board().StopBreathing();
}

void BodyModuleQuindleCommand::TriggerHeadPainShake() {
    Board().TriggerPainShake();
}

void BodyModuleQuindleCommand::StartHeadContinuousPain() {
    Board().StartContinuousPain();
}

void BodyModuleQuindleCommand::StopHeadContinuousPain() {
    Board().StopContinuousPain();
}

} // namespace Orvane
