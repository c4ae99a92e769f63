/*
 * Holds the body and head groups of modules, shows one of them at a time and answers searches
 * among the modules of the shown one. SwitchModuleGroup fills that list, and cutting a module
 * takes it out and records its name. The record is registered with the storage system, and its
 * Load applies it to the scene again. Heat, plug and heat map requests are passed on to the
 * systems concerned.
 */
#include "repair/board/BodyModuleSystem.h"

#include "game/RepairRegistry.h"
#include "game/storage/StorageSystem.h"
#include "presentation/camera/ViewCameras.h"
#include "repair/board/BodyModule.h"
#include "repair/cable/CableSystem.h"
#include "repair/heat/HeatMapController.h"

#include <stdexcept>

namespace Orvane::FixSystem {

using Framework::CameraEnum;

// Cut modules are destroyed first, and at once, so that the switch does not collect them into its
// list.
Routine ModuleSystemData::Load() {
    const auto board = SystemDic().Get<BodyModuleSystem>();
    board->DestroyCutModules();
    board->SwitchModuleGroup(moduleState);
    co_return;
}

void BodyModuleSystem::OnWake() {
    StorageSystem::Instance()->RegisterData(_data);
    _bodyGroup = Object().Find("Body Module Group");
    _headGroup = Object().Find("Head Module Group");
    _cableSystem = Object().Find("Cable System")->Get<CableSystem>();
    // The heat map is optional, and its users test for it; the cable system above is required.
    if (const auto heatView = Object().Find("HeatMapController"))
        _heatMapController = heatView->Get<HeatMapController>();
    SystemDic().Register<BodyModuleSystem>(this);

    Framework::RegisterViewCamera(CameraEnum::BodyModule, Object(), "Body Module Camera");
    Framework::RegisterViewCamera(CameraEnum::BodyModuleCenter, Object(), "Body Module Camera Center");
}

void BodyModuleSystem::OnStart() {
    if (!_headGroup)
        return;
    // Must come before the group is switched off below.
    _head.Begin(*_headGroup);
    // A scene has both groups active, so that the parts of both have registered their save records by now.
    if (_bodyGroup && _bodyGroup->IsActiveSelf())
        _headGroup->SetActive(false);
}

void BodyModuleSystem::OnDestroy() {
    // The storage system may already be gone when the scene is torn down.
    if (const auto storage = StorageSystem::Instance())
        storage->UnregisterData<ModuleSystemData>();
    Framework::UnRegisterViewCamera(CameraEnum::BodyModule);
}

void BodyModuleSystem::SwitchModuleGroup(ModuleState moduleState) {
    // Checked before anything changes, so a bad value leaves groups, list and record as they were.
    if (moduleState != ModuleState::Body && moduleState != ModuleState::Head)
        throw std::out_of_range("moduleState is neither Body nor Head");
    if (_bodyGroup)
        _bodyGroup->SetActive(moduleState == ModuleState::Body);
    if (_headGroup)
        _headGroup->SetActive(moduleState == ModuleState::Head);

    const Ref<SceneObject> group = moduleState == ModuleState::Body ? _bodyGroup : _headGroup;
    // The group is already active here, which matters because this search, unlike the one in
    // DestroyCutModules, does not ask for inactive objects.
    _modules = group ? group->GetAllInChildren<BodyModule>() : std::vector<Ref<BodyModule>>();
    _data->moduleState = moduleState;
}

Ref<BodyModule> BodyModuleSystem::FindBodyModuleByName(std::string_view moduleName) const {
    for (const Ref<BodyModule>& module : _modules)
        if (module->data.moduleName == moduleName)
            return module;
    return {};
}

Ref<BodyModule> BodyModuleSystem::TryFindClosestModule(Vec3 position) const {
    Ref<BodyModule> closest;
    // Starting from the range makes it the limit. With a range of 1, sockets at 0.8 and 0.5 give
    // the second, and one at exactly 1 is not found. Of two equally near, the first stays.
    float bestDistance = plugSnappingRange;
    for (const Ref<BodyModule>& module : _modules) {
        const float distance = glm::distance(position, module->GetSocketPos());
        if (module->available && distance < bestDistance) {
            closest = module;
            bestDistance = distance;
        }
    }
    return closest;
}

void BodyModuleSystem::RemoveModule(Ref<BodyModule> module) {
    std::erase(_modules, module);
}

void BodyModuleSystem::RemoveCutModule(Ref<BodyModule> module) {
    RemoveModule(module);
    // Keeps each name once in the record, however often the removal is reported.
    if (!WasCut(module->data.moduleName))
        _data->cutModules.push_back(module->data.moduleName);
}

bool BodyModuleSystem::WasCut(std::string_view moduleName) const {
    return std::ranges::find(_data->cutModules, moduleName) != _data->cutModules.end();
}

void BodyModuleSystem::DestroyCutModules() const {
    for (const Ref<SceneObject>& group : {_bodyGroup, _headGroup}) {
        if (!group)
            continue;
        // Inactive objects are included because one of the groups is usually hidden, and its cut
        // modules must go too.
        for (const Ref<BodyModule>& module : group->GetAllInChildren<BodyModule>(Engine::Inactive::Include))
            if (WasCut(module->data.moduleName))
                module->Object().DestroyNow();
    }
}

void BodyModuleSystem::OpenModuleSlots() {
    for (const Ref<BodyModule>& module : _modules)
        module->OpenPlugSlot();
}

// The spared module keeps its flaps as they are; with null, all close.
void BodyModuleSystem::CloseModuleSlots(Ref<BodyModule> spared) {
    for (const Ref<BodyModule>& module : _modules)
        if (module != spared)
            module->ClosePlugSlot();
}

void BodyModuleSystem::ResetPlug() {
    _cableSystem->ResetPlug();
}

void BodyModuleSystem::SetHeat(int heatValue) {
    SetHeatValue(heatValue);
    // The number is stored even without a heat map, since it also decides whether the board counts
    // as overheated.
    if (_heatMapController)
        _heatMapController->SetTemptureDirect(static_cast<float>(heatValue));
}

void BodyModuleSystem::OnCooling() {
    // Heat below the fault level is left as it is.
    if (InHotErr())
        SetHeatValue(0);
}

void BodyModuleSystem::ShowHeatMap() {
    if (_heatMapController)
        _heatMapController->ShowHeatMap();
    // The system stays disabled until HideHeatMap enables it, so the two calls belong in pairs.
    // The plug is reset so that no cable stays connected meanwhile.
    DisableSystem();
    ResetPlug();
}

void BodyModuleSystem::HideHeatMap() {
    if (_heatMapController)
        _heatMapController->HideHeatMap();
    EnableSystem();
}

} // namespace Orvane::FixSystem
