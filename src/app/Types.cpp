#include "app/Types.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/controls/ControlsTypes.h"
#include "engine/locale/LocaleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/ScriptTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/audio/GameAudioTypes.h"
#include "game/dialogue/DialogueTypes.h"
#include "game/loop/LoopTypes.h"
#include "game/panels/PanelTypes.h"
#include "minigames/engine/MotorTypes.h"
#include "minigames/gear/GearTypes.h"
#include "presentation/camera/CameraKitTypes.h"
#include "presentation/effects/EffectTypes.h"
#include "presentation/profiler/ProfilerTypes.h"
#include "presentation/sprite_group/SpriteGroupTypes.h"
#include "presentation/widgets/WidgetTypes.h"
#include "repair/board/BoardTypes.h"
#include "repair/cable/CableTypes.h"
#include "repair/clinic/ClinicTypes.h"
#include "repair/heat/HeatTypes.h"
#include "repair/lights/LightsTypes.h"
#include "repair/monitor/MonitorTypes.h"
#include "repair/screen/ScreenTypes.h"
#include "repair/tape/TapeTypes.h"
#include "repair_flow/RepairFlowTypes.h"
#include "stage/StageTypes.h"

namespace Orvane {

void RegisterAllTypes() {
    // The engine.
    Engine::RegisterAudioTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterScriptTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterCameraTypes();
    Engine::RegisterAnimationTypes();
    Engine::RegisterUiTypes();
    Engine::RegisterTextTypes();
    Engine::RegisterLocaleTypes();
    Engine::RegisterControlsTypes();

    // The kits.
    RegisterFrameworkTypes();
    RegisterCameraKitTypes();
    RegisterEffectTypes();
    RegisterSpriteGroupTypes();
    RegisterWidgetTypes();
    RegisterProfilerTypes();

    // The game.
    RegisterGameAudioTypes();
    RegisterLoopTypes();
    RegisterDialogueTypes();
    RegisterPanelTypes();

    // The repair room.
    RegisterRepairFlowTypes();
    RegisterBoardTypes();
    RegisterCableTypes();
    RegisterHeatTypes();
    RegisterTapeTypes();
    RegisterScreenTypes();
    RegisterClinicTypes();
    RegisterStageTypes();
    RegisterLightsTypes();
    RegisterMonitorTypes();

    // The mini-games.
    RegisterMotorTypes();
    RegisterGearTypes();
}

} // namespace Orvane
