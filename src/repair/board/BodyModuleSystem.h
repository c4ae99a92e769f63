// The board: the opened patient on the bench, as a group of body modules and a group of head modules, of which one is
// shown. It knows whether the plug may be used and whether the patient is overheated, and it moves the head.
// It is filed in the repair registry, and shares its save record with the storage.
#pragma once

#include "framework/data/IData.h"
#include "repair/board/HeadMotion.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {
class HeatMapController;
}

namespace Orvane::FixSystem {

class BodyModule;
class CableSystem;

/// Wide, since a save may hold any number.
enum class ModuleState : int { Body, Head };
REFLECT_ENUM(ModuleState, Body, Head);

struct ModuleSystemData final : Framework::IData {

    /// Takes away the modules that were cut out, and shows the restored group.
    Routine Load() override;

    ModuleState moduleState = ModuleState::Body;
    std::vector<std::string> cutModules; ///< By name; they do not come back.

    static void Annotate(Engine::TypeInfo& type) { type.Annotate(LoadIndex{2}); }
    REFLECT(ModuleSystemData, (), moduleState, cutModules);
};

class BodyModuleSystem : public Component {
public:
    /// Throws std::out_of_range for a value that is neither group.
    void SwitchModuleGroup(ModuleState moduleState);

    /// Those of the group last switched in; before the first switch, none. All searches look only at these.
    const std::vector<Ref<BodyModule>>& BodyModules() const { return _modules; }
    Ref<BodyModule> FindBodyModuleByName(std::string_view moduleName) const;
    /// The module with the nearest available socket, if that is closer than `plugSnappingRange`.
    Ref<BodyModule> TryFindClosestModule(Vec3 position) const;
    void RemoveModule(Ref<BodyModule> module);
    /// It is gone for good, in saves too.
    void RemoveCutModule(Ref<BodyModule> module);

    void OpenModuleSlots();
    void CloseModuleSlots(Ref<BodyModule> spared = {});

    Ref<CableSystem> GetCableSystem() const { return _cableSystem; }
    void ResetPlug();
    void EnableSystem() { isAvailable = true; }
    void DisableSystem() { isAvailable = false; }

    int HeatValue() const { return _heatValue; }
    void SetHeatValue(int heatValue) { _heatValue = heatValue; }
    /// The patient is overheated.
    bool InHotErr() const { return _heatValue > 0; }
    /// Sets the heat view's temperature too.
    void SetHeat(int heatValue);
    /// A cooling has succeeded.
    void OnCooling();
    /// The plug cannot be used while the heat view shows.
    void ShowHeatMap();
    void HideHeatMap();

    void StartBreathing() { _head.StartBreathing(); }
    void StopBreathing() { _head.StopBreathing(); }
    void TriggerPainShake() { _head.TriggerPainShake(); }
    void StartContinuousPain() { _head.StartContinuousPain(); }
    void StopContinuousPain() { _head.StopContinuousPain(); }

    bool isAvailable = false; ///< Whether the plug may be picked up and released.
    float plugSnappingRange = 1;

private:
    friend ModuleSystemData;

    void OnWake() override;
    /// Those of both groups that the record says were cut out.
    void DestroyCutModules() const;
    bool WasCut(std::string_view moduleName) const;
    void OnStart() override;
    void OnDestroy() override;

    std::vector<Ref<BodyModule>> _modules;
    Ref<SceneObject> _bodyGroup;
    Ref<SceneObject> _headGroup;
    Ref<CableSystem> _cableSystem;
    Ref<HeatMapController> _heatMapController;
    std::shared_ptr<ModuleSystemData> _data = std::make_shared<ModuleSystemData>();
    int _heatValue = 0;
    HeadMotion _head{*this};

    REFLECT(BodyModuleSystem, (), plugSnappingRange);
};

} // namespace Orvane::FixSystem
