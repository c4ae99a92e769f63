/*
 * Registers the component types of the minigames with the engine, in one RegisterTypes call for
 * each minigame folder. The types are template arguments, so the lists are fixed when the program
 * is built, and the minigame headers above supply their definitions.
 */
#include "minigames/MinigameTypes.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "minigames/clue/ClueBaordNew.h"
#include "minigames/clue/ClueBoardManager.h"
#include "minigames/clue/ClueDisplay.h"
#include "minigames/clue/ClueDisplayManager.h"
#include "minigames/engine/CordPull.h"
#include "minigames/engine/EngineSystem.h"
#include "minigames/engine/MotorSound.h"
#include "minigames/engine/MoveablePartGroup.h"
#include "minigames/engine/ProgressBarGridCircular.h"
#include "minigames/engine/SpeedGauge.h"
#include "minigames/expression/ExpressionCable.h"
#include "minigames/expression/ExpressionCableSystem.h"
#include "minigames/expression/ExpressionManager.h"
#include "minigames/expression/ExpressionPlug.h"
#include "minigames/expression/ExpressionPowerSource.h"
#include "minigames/expression/ExpressionSocket.h"
#include "minigames/expression/ExpressionSubSystem.h"
#include "minigames/eye/EyeSystem.h"
#include "minigames/eye/EyeTarget.h"
#include "minigames/eye/EyeTargetDropdown.h"
#include "minigames/eye/EyeTransitionManager.h"
#include "minigames/eye/MouseFollowAndZoom.h"
#include "minigames/eye/UFSystem.h"
#include "minigames/eye/ViewCameraManager.h"
#include "minigames/gear/Gear.h"
#include "minigames/gear/GearLook.h"
#include "minigames/gear/GearModel.h"
#include "minigames/gear/GearSystem.h"
#include "minigames/gear/Shaft.h"
#include "minigames/gear/ShaftHalo.h"
#include "minigames/lake/EmoManager.h"
#include "minigames/lake/EmoMazeDrawer.h"
#include "minigames/lake/LakeLineDrawer.h"
#include "minigames/lake/LakeVisualizer.h"
#include "minigames/lake/LakeWaveGrid.h"
#include "minigames/scissors/LineInteraction.h"

namespace Orvane {

// A new minigame component needs two changes here: its header among the includes and its name in
// the list of its folder. Being included does not register a type. At present each minigame header
// above has its type in exactly one list, which makes a forgotten entry easy to find by comparing
// the two.
void RegisterMinigameTypes() {
    using Engine::RegisterTypes;
    RegisterTypes<EngineSystem, CordPull, MoveablePartGroup, ProgressBarGridCircular, SpeedGauge, MotorSound>();
    RegisterTypes<GearSystem, Shaft, Gear, GearLook, ShaftHalo, GearModel>();
    RegisterTypes<ExpressionManager, ExpressionCableSystem, ExpressionSubSystem, ExpressionSocket,
                  ExpressionPowerSource, ExpressionPlug, ExpressionCable>();
    // The scissors folder has a single type and still gets its own call, so the calls match the
    // folders one to one.
    RegisterTypes<LineInteraction>();
    RegisterTypes<EmoManager, LakeLineDrawer, LakeWaveGrid, LakeVisualizer, EmoMazeDrawer>();
    // "Baord" is how the class and its header are spelt, so the entry must keep that spelling to
    // compile. ClueBaordNew asks ClueBoardManager's instance whether the board is open before it
    // takes up a waiting check, and counts the board as open if there is no manager.
    RegisterTypes<ClueBaordNew, ClueBoardManager, ClueDisplay, ClueDisplayManager>();
    RegisterTypes<EyeSystem, EyeTarget, EyeTargetDropdown, EyeTransitionManager, MouseFollowAndZoom, UFSystem,
                  ViewCameraManager>();
}

} // namespace Orvane
