/*
 * Moves the cable between two states, hanging and retracted, by flying the plug from one place to
 * the other. The flag for the state, and its stored copy, change only when a flight has ended. On
 * start the plug first takes the pose of the scene's own flag, then the stored value may send it
 * to the other state. Dialogue events separately block the plug for as long as a dialogue runs.
 */
#include "repair/cable/CableSystem.h"

#include "engine/tween/Tweens.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "game/storage/StorageSystem.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/cable/Cable.h"
#include "repair/cable/CableReel.h"
#include "repair/cable/PhysicCable.h"
#include "repair/cable/Plug.h"

namespace Orvane::FixSystem {
namespace {

constexpr int kRetractedOrder = 41;
constexpr float kSecondsUntilDroppedPlugIsUsable = 0.1f;

} // namespace

void CableSystem::OnWake() {
    _plug = Object().Find("Plug")->Get<Plug>();
    _cable = Object().Find("Cable")->Get<Cable>();
    _physicCable = Object().Find("PhysicCable")->Get<PhysicCable>();
    _reel = Object().Find("CableReel")->Get<CableReel>();
    _cableRoot = _reel->Object().Find("Cable Root Pos");
    _board = Object().GetInParents<BodyModuleSystem>();
}

void CableSystem::OnEnable() {
    // The room is usually loaded by a dialogue, whose start it has then missed.
    _isInDialog = IsDialogueRunning();
    auto& bus = Framework::EnumEventSystem::Global();
    _subscriptions = {
        bus.Register(InteractionEventEnum::DialogStart, this, &CableSystem::OnDialogStart),
        bus.Register(InteractionEventEnum::DialogEnd, this, &CableSystem::OnDialogEnd),
    };
}

void CableSystem::OnDisable() {
    // Enabling registers both handlers anew, so they are taken off here lest they pile up.
    Framework::UnRegisterAll(_subscriptions);
}

void CableSystem::OnStart() {
    if (isCableRetracted)
        TakeRetractedPose();
    else
        _plug->ReturnToStartPosition();
    // Comes after the pose is set, so that a flight begins from the right place. If the stored
    // value agrees with the flag, nothing moves.
    RestoreRetracted();
}

void CableSystem::OnFrame() {
    if (_cable && _reel)
        _reel->UpdateRotation();
}

Ref<BodyModule> CableSystem::TryFindClosestModule(Vec3 position) const {
    return _board->TryFindClosestModule(position);
}

void CableSystem::ResetPlug() {
    _plug->PullUpSocket();
    _board->CloseModuleSlots();
    _plug->ReturnToStartPosition();
    Kit::AudioManager::Instance()->PlaySfx("event:/ActionFB/mods_close");
    Kit::AudioManager::Instance()->PlaySfx("event:/FollowInput/plugdrop");
}

void CableSystem::PullUpCable() {
    // Has to come before the test. During a drop the flag still says retracted, and the pull would
    // be given up.
    _drop.Complete();
    if (isCableRetracted)
        return;
    // Input stays off after the cable is up; in this class's own flow it is the end of a drop that
    // turns it on again.
    Disable_plugInput();
    ResetPlug();
    _plug->SetPhysicCableActive(false);
    TuckPlugBehindReel();
    // This flight is started after the one home, and so has the last word in every frame.
    _pullUp = Engine::Tweens::Move(_plug->Transform(), retractedPos->Transform().Position(), Plug::kFlightSeconds);
    _pullUp.WhenCompleted(*this, [this] {
        _physicCable->SetShown(false);
        SaveRetracted(true);
    });
}

void CableSystem::DropDownCable() {
    _pullUp.Complete();
    if (!isCableRetracted)
        return;
    Log::Info("DorpDown");
    _plug->PullUpSocket();
    _reel->ResetRotation();
    // The drop ends at the plug's start position, where it changes to the hanging state. Input
    // follows 0.1 real seconds later, so the plug cannot be picked up in flight.
    _drop = Engine::Tweens::Move(_plug->Transform(), _plug->GetStartPos(), Plug::kFlightSeconds);
    _drop.WhenCompleted(*this, [this] {
        _plug->SwitchToPhysicCableState();
        SaveRetracted(false);
        Engine::Routines::AfterRealSeconds(*this, kSecondsUntilDroppedPlugIsUsable, [this] { Enable_plugInput(); });
    });
}

// The end state of a pull-up without the flight, the sounds or the save, for a scene that begins
// retracted.
void CableSystem::TakeRetractedPose() {
    _physicCable->SetShown(false);
    _cable->HideCable();
    _plug->Transform().SetPosition(retractedPos->Transform().Position());
    _plug->Transform().SetAngle(retractedPos->Transform().Angle());
    TuckPlugBehindReel();
}

void CableSystem::TuckPlugBehindReel() {
    if (const auto reelPicture = _reel->Picture())
        _plug->Picture()->sortingLayer = reelPicture->sortingLayer;
    _plug->Picture()->sortingOrder = kRetractedOrder;
}

// The one place where the flag changes along with its stored copy, so the two agree after each
// flight.
void CableSystem::SaveRetracted(bool retracted) {
    isCableRetracted = retracted;
    Log::Info(retracted ? "Save cableRetractedstateTrue" : "Save cableRetractedstateFalse");
    StorageSystem::Instance()->SetValue(std::string(kCableRetractedKey), retracted);
}

// A value that was never stored equals neither true nor false, and the scene's own state then
// stands.
void CableSystem::RestoreRetracted() {
    const auto retracted = StorageSystem::Instance()->TryGetValue<bool>(std::string(kCableRetractedKey));
    if (retracted == true)
        PullUpCable();
    else if (retracted == false)
        DropDownCable();
}

} // namespace Orvane::FixSystem
