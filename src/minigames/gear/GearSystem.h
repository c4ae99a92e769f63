// The gear train: a box of shafts behind a cover, a tray of spares and a needle. It loads the levels, owns the graph of
// the current one, and reports to the story through variables and the node "AllGearsRunning".
#pragma once

#include "engine/tween/Tween.h"
#include "framework/data/SystemHasData.h"
#include "framework/events/Subscriptions.h"
#include "minigames/gear/GearSystemData.h"
#include "minigames/gear/ShaftGraph.h"

namespace Engine {
class SpriteRenderer;
class Template;
} // namespace Engine

namespace Orvane {

class Gear;

class GearSystem : public Framework::SystemHasData {
public:
    // Levels. One that is missing, malformed or unplayable is logged, and the current one stays.
    static std::filesystem::path DataPath();
    std::filesystem::path GetConfigPath() const override { return DataPath(); }
    std::string CurDataKey() const override { return _curDataKey; }
    void SetCurDataKey(std::string key) override { _curDataKey = std::move(key); }
    void LoadLevel() override;
    void LoadByData(const GearSystemData& data);
    /// Replaces the tray, with every gear on it, by that of another level.
    void LoadPanelShaft(const std::string& dataKey);
    void SaveLevel() override { SaveByKey(_curDataKey); }
    void SaveByKey(const std::string& key) const;

    // Each ends when its movement does.
    Routine OpenCover();
    Routine CloseCover();
    Routine OpenGearPanel();
    Routine CloseGearPanel();
    /// Discs count from 1; any other number is the empty position.
    Routine MoveNeedle(int discIdx);
    void PopupGearByShaftName(const std::string& shaftName);

    // Reports.
    void CheckGearSystemState() const;
    void ReachTargetSpeed() { SetTargetReached(true); }
    void ResetTargetState() { SetTargetReached(false); }

    /// The cover is open and no dialogue runs.
    bool IsGearActive() const { return isAvailable && _isInteractive; }
    /// The gear whose press was accepted, until it is released or the press is interrupted.
    Ref<Gear> PressedGear() const { return _pressedGear; }
    void BeginPress(Gear& gear);
    void EndPress() { _pressedGear = nullptr; }
    /// Seats the pressed gear where it was going, as if it had been let go there.
    void InterruptPress();

    bool IsShaftInBox(const Engine::Transform& shaft) const { return shaft.Object().Parent() == shaftRoot.Get(); }
    Ref<Shaft> CheckClosestShaft(Vec3 position, float radius) const;
    /// The shaft under such a gear held there whose own gear is in the way, if any.
    Ref<Shaft> CheckTakenShaft(Vec3 position, float radius) const;
    bool CheckGearSuitable(const Shaft& shaft, float radius) const;
    /// The shaft of the box whose room such a gear on `shaft` would take, if any.
    Ref<Shaft> FindCrowdedShaft(const Shaft& shaft, float radius) const;
    /// Whether the gear on `shaft`, a shaft of the box, meshes with another there.
    bool MeshesWithAny(const Ref<Shaft>& shaft) const;
    void ChangeGraphVertex(int shaftId) const;
    Ref<Shaft> AddShaft() const { return MakeShaft(*shaftRoot); }
    Ref<Gear> MakeGear(SceneObject& shaft) const;

    std::shared_ptr<Engine::Template> gearTemplate;
    std::shared_ptr<Engine::Template> shaftTemplate;
    Ref<SceneObject> panel; ///< The tray.
    Ref<Engine::SpriteRenderer> cover;
    Ref<SceneObject> coverStick; ///< The latch.
    Ref<SceneObject> needle;
    Ref<SceneObject> shaftRoot; ///< The box.
    Vec3 coverUpPos{0};
    Vec3 coverDownPos{0};
    Vec3 panelOpenPos{0};
    Vec3 panelClosePos{0};
    Vec3 needleEmptyPos{0}; ///< Angles, as are the next.
    std::vector<Vec3> needlePosArr;
    float needleDuration = 0;
    float initSpeed = 1; ///< Of the driver, in turns a second.
    bool isAvailable = false;

    // Each as its movement begins, for the scene to give it a sound.
    Signal<> latchMoved;
    Signal<> coverMoved;
    Signal<> panelMoved;
    Signal<> needleMoved;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Shaft> MakeShaft(SceneObject& parent) const;
    ShaftGraph::Shafts MakeShafts(SceneObject& parent, const std::vector<ShaftLevelData>& records) const;
    void BuildGraph(ShaftGraph::Shafts boxShafts, ShaftGraph::Shafts panelShafts);
    void LinkEngineSpeed();
    void UnlinkEngineSpeed();
    void SetTargetReached(bool isReached);
    Engine::Tween TurnLatch(float degrees);
    Engine::Tween SlideCover(Vec3 position, float alpha);
    Engine::Tween SlidePanel(Vec3 position);

    std::unique_ptr<ShaftGraph> _shaftGraph;
    std::string _curDataKey;
    bool _isTargetReached = false;
    bool _isInteractive = false;
    [[maybe_unused]] bool _isDiscReady = false;
    std::vector<std::string> _keyOptions;
    Framework::Subscriptions _evtUnRegisters;
    Engine::Connection _engineLink;
    Ref<Gear> _pressedGear;
    Ref<Shaft> _unreportedShaft; ///< Took the gear of an interrupted press; the story hears of it when play goes on.

    REFLECT(GearSystem, (), gearTemplate, shaftTemplate, panel, cover, coverStick, needle, shaftRoot, coverUpPos,
            coverDownPos, panelOpenPos, panelClosePos, needleEmptyPos, needlePosArr, needleDuration, initSpeed,
            isAvailable, latchMoved, coverMoved, panelMoved, needleMoved);
};

} // namespace Orvane
