// Runs the cut of one head module: an entrance panel carrying the drill rises from below the view, the player clicks
// the drill to take it, and the drill (GearFollower) runs round the module's cut picture. When the cut is complete the
// module leaves the board. It owns the six cut cameras, the panel and the drill, and is filed in the repair registry.
#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"

namespace Engine {
class Camera;
class SpriteRenderer;
} // namespace Engine

namespace Orvane {

class BubbleSlotGroup;
class GearFollower;

namespace FixSystem {
class BodyModule;
}

class CuttingManager : public Component {
public:
    /// Ends once the panel has arrived, or at once when nothing can start.
    Routine StartCutting(Ref<FixSystem::BodyModule> targetModule);
    /// When the cut state is left: the drill and its trail go. The panel stays.
    void ClearCutLine();
    /// Stops the cut in progress, and slides away a panel that is still there.
    void StopCutting();
    void OnCutComplete();
    /// At the end of the cut-out: the module leaves the board.
    void UpdateModule();

    // To the module being cut, if there is one.
    void SetCutTextVisible(bool visible);
    void UpdateCutProgress(float progress);
    void StartCutTextFlicker();
    void StopCutTextFlicker();

    bool IsCuttingMode() const { return isCuttingMode; }
    bool IsEntranceComplete() const { return isEntranceComplete; }
    bool IsGearActive() const { return isGearActive; }
    Ref<GearFollower> Drill() const { return gearFollower; }
    Ref<SceneObject> EntrancePanel() const { return entrancePanel; }

    Ref<BubbleSlotGroup> bubbleSlotGroup;
    std::shared_ptr<Engine::Template> gearFollowerTemplate; ///< Nothing reads it.
    std::shared_ptr<Engine::Template> entrancePanelTemplate;
    float entranceDuration = 1.5f; ///< Seconds.
    float exitDuration = 1.5f;
    float panelOffsetY = 2; ///< Units below the view's bottom edge at which the panel starts.

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// False when the panel cannot arrive.
    bool CreateEntrancePanel();
    Vec3 SpawnPosition();
    void TryTakeGear();
    void TakeGear();
    void SlideOut(Ref<SceneObject> panel);
    void DestroyDrill();

    Ref<GearFollower> gearFollower;
    bool isCuttingMode = false;
    bool isEntranceComplete = false;
    bool isGearActive = false;
    Ref<FixSystem::BodyModule> _targetModule;
    Ref<Engine::SpriteRenderer> _targetSpriteRenderer;
    Ref<SceneObject> entrancePanel;
    Ref<Engine::Camera> _mainCamera;

    REFLECT(CuttingManager, (), bubbleSlotGroup, gearFollowerTemplate, entrancePanelTemplate, entranceDuration,
            exitDuration, panelOffsetY);
};

} // namespace Orvane
