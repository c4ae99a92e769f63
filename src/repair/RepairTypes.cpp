/*
 * Registers the component types of the repair part of the game, in batches that roughly follow its
 * folders. The lists are written out by hand: a component that is left out is not registered here,
 * and nothing in this code reports it. The repair headers supply the types that are named. The
 * function keeps no state of its own and only passes type lists on to the engine.
 */
#include "repair/RepairTypes.h"

#include "engine/assets/Assets.h"
#include "engine/controls/Notification.h"
#include "engine/core/Reflection.h"
#include "engine/physics/SolidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "repair/board/BaseSocket.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/board/ChipModule.h"
#include "repair/board/USonvarule.h"
#include "repair/cable/Cable.h"
#include "repair/cable/CableReel.h"
#include "repair/cable/CableSystem.h"
#include "repair/cable/PhysicCable.h"
#include "repair/cable/PhysicLineSegment.h"
#include "repair/cable/Plug.h"
#include "repair/claw/ClawMachineController.h"
#include "repair/clinic/CharacterViewer.h"
#include "repair/clinic/ClinicSystem.h"
#include "repair/clue_window/ClueManager.h"
#include "repair/cutting/CutLine.h"
#include "repair/cutting/CutLineManager.h"
#include "repair/cutting/CuttingManager.h"
#include "repair/cutting/CuttingSystem.h"
#include "repair/cutting/GearController.h"
#include "repair/cutting/GearFollower.h"
#include "repair/cutting/HeatLineSegmentController.h"
#include "repair/drawer/ClueInteraction.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair/flash/SpriteFlashSystem.h"
#include "repair/heat/DraggableUI.h"
#include "repair/heat/HeatMap.h"
#include "repair/heat/HeatMapController.h"
#include "repair/lights/FixLightSystem.h"
#include "repair/monitor/MessageBox.h"
#include "repair/monitor/Oscillogram.h"
#include "repair/monitor/RobotECGWave.h"
#include "repair/monitor/SynthWaveform.h"
#include "repair/open/OpenSystem.h"
#include "repair/open/TimelineSignalReceiver.h"
#include "repair/printer/PunchTapeSystem.h"
#include "repair/projector/ClueSlot.h"
#include "repair/projector/MemoryClueSlot.h"
#include "repair/projector/MemoryProcess.h"
#include "repair/screen/ScreenSystem.h"
#include "repair/screen/TaskItem.h"
#include "repair/screen/TaskScreen.h"
#include "repair/shock/ShockSystem.h"
#include "repair/tape/ClueItem.h"
#include "repair/whack/CheckGameHandler.h"
#include "repair/whack/MoleModule.h"
#include "repair/whack/PipelineSystem.h"
#include "repair/whack/VerificationCodeSystem.h"
#include "repair/whack/WhackMoleSystem.h"

namespace Orvane {

// Types of the FixSystem namespace need their prefix here, while the others stand in Orvane
// itself; folders mix the two, so check a type's header before adding it.
void RegisterRepairTypes() {
    using Engine::RegisterTypes;
    // RegisterBoardTypes lists these five as well, together with three data types. A renamed or
    // removed board component has to be changed in both places.
    RegisterTypes<FixSystem::BaseSocket, FixSystem::BodyModule, FixSystem::BodyModuleSystem, ChipModule, USonvarule>();
    // The cable's parts are split between the namespaces: the first four are in FixSystem, the two
    // Physic types are not.
    RegisterTypes<FixSystem::Cable, FixSystem::CableReel, FixSystem::CableSystem, FixSystem::Plug, PhysicCable,
                  PhysicLineSegment>();
    RegisterTypes<FixSystem::CharacterViewer, ClinicSystem>();
    // The gears and the heat line belong to the cutting folder, so they are listed here and not
    // with the heat map.
    RegisterTypes<CutLine, CutLineManager, CuttingManager, CuttingSystem, GearController, GearFollower,
                  HeatLineSegmentController>();
    RegisterTypes<DraggableUI, HeatMap, HeatMapController>();
    RegisterTypes<FixSystem::FixLightSystem>();
    RegisterTypes<MessageBox, Oscillogram, RobotECGWave, SynthWaveform>();
    RegisterTypes<FixSystem::ScreenSystem, TaskItem, TaskScreen>();
    // This batch joins several folders: the tape printer, the clues of drawer, tape and clue
    // window, and the projector's slots. ClueSlotBase has no include under its own name and comes
    // in through another header.
    RegisterTypes<PunchTapeSystem, ClueInteraction, ClueItem, ClueManager, ClueSlot, ClueSlotBase, FavoritesManager,
                  MemoryClueSlot, MemoryProcess>();
    // Four small folders' worth of systems would make needless calls, so open, shock and flash
    // share one.
    RegisterTypes<OpenSystem, TimelineSignalReceiver, ShockSystem, SpriteFlashSystem>();
    RegisterTypes<ClawMachineController, FixSystem::MoleModule, FixSystem::VerificationCodeSystem>();
    // PipelineProduct, like ClueSlotBase, has no include of its own name. The whack folder's types
    // are spread over this call and the one before.
    RegisterTypes<FixSystem::WhackMoleSystem, FixSystem::PipelineSystem, FixSystem::PipelineProduct,
                  FixSystem::CheckGameHandler>();
}

} // namespace Orvane
