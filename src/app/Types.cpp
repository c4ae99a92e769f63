/*
 * Gathers the registration functions of the engine's modules and the game's into one call, which
 * PrepareGame makes before the first scene is loaded. Each header included here supplies one of
 * the functions called below. A new module needs both its header and its call, or its types stay
 * unknown to content.
 */
#include "app/Types.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/controls/ControlsTypes.h"
#include "engine/graph/GraphTypes.h"
#include "engine/locale/LocaleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/ScriptTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "minigames/MinigameTypes.h"
#include "presentation/PresentationTypes.h"
#include "repair/RepairTypes.h"
#include "repair_flow/RepairFlowTypes.h"
#include "stage/StageTypes.h"

namespace Orvane {

// The engine's modules come first, then the game's own, which build on them.
void RegisterAllTypes() {
    Engine::RegisterAudioTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterScriptTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterCameraTypes();
    Engine::RegisterAnimationTypes();
    Engine::RegisterUiTypes();
    Engine::Graph::RegisterGraphTypes();
    Engine::RegisterTextTypes();
    Engine::RegisterLocaleTypes();
    Engine::RegisterControlsTypes();

    RegisterFrameworkTypes();
    RegisterPresentationTypes();
    RegisterGameTypes();
    RegisterStageTypes();
    RegisterRepairTypes();
    RegisterMinigameTypes();
    RegisterRepairFlowTypes();
}

} // namespace Orvane
