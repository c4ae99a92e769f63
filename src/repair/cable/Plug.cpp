#include "repair/cable/Plug.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"
#include "framework/interaction/EventTriggerEx.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "game/dialogue/GlobalVariableKit.h"
#include "presentation/camera/CameraKit.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/cable/Cable.h"
#include "repair/cable/CableReel.h"
#include "repair/cable/CableSystem.h"
#include "repair/cable/PhysicCable.h"

namespace Orvane::FixSystem {
namespace {

namespace GlobalVariableKit = Utility::GlobalVariableKit;
using Engine::PointerEvent;
using Engine::PointerEventType;

constexpr Vec3 kHomeOffset{0.3f, -2, 0};
constexpr float kPickUpAngle = 30;
constexpr float kRestAngle = 180;
constexpr int kHeldOrder = 48;

} // namespace

void Plug::OnWake() {
    _system = Object().GetInParents<CableSystem>();
    _picture = Object().Get<Engine::SpriteRenderer>();
    _ropeRoot = Object().Find("Plug Root Pos");
    _home = Transform().Position() + kHomeOffset;

    const auto trigger = Object().Get<Framework::EventTriggerEx>();
    trigger->Register(PointerEventType::Down, this, &Plug::OnPointerDown);
    trigger->Register(PointerEventType::Drag, this, &Plug::OnDrag);
    trigger->Register(PointerEventType::Up, this, &Plug::OnPointerUp);
    SetShining(GlobalVariableKit::IsPlugHighLight());
}

void Plug::OnFrame() {
    if (_isHanging && !_system->isCableRetracted)
        _system->PhysicCableRef()->physicLine->UpdatePlug(Object());
}

bool Plug::IsAvailable() const {
    return _system->GetBodyModuleSystem()->isAvailable && !_system->isCableRetracted;
}

void Plug::OnPointerDown(const PointerEvent& event) {
    if (event.button == Engine::Key::MouseRight)
        return;
    _picture->sortingLayer = Engine::SortingLayer::Tools;
    _picture->sortingOrder = kHeldOrder;
    _isPressWaiting = !_system->IsPlugAvailable();
    if (_isPressWaiting)
        return;

    const bool isFirstTime = GlobalVariableKit::IsPlugHighLight();
    PickUp();
    // Last, so that a node which resets the plug finds it in the hand.
    if (isFirstTime) {
        GlobalVariableKit::SetIsPlugHighLight(false);
        SetShining(false);
        DialogController::Instance()->StartDialogNode("拿起插头");
    }
}

void Plug::OnDrag(const PointerEvent& event) {
    // A press that finished the line before this one is taken up as soon as the dialogue has let go of the plug.
    if (_isPressWaiting && _system->IsPlugAvailable())
        OnPointerDown(event);
    if (_isPressWaiting)
        return;
    if (!_system->IsPlugAvailable())
        Log::Info("OnDrag - System not available");
    else if (!_isDragging)
        Log::Info("OnDrag - Not dragging");
    else
        Transform().SetPosition(Framework::CameraKit::GetMouseWorldPos(event.position));
}

void Plug::OnPointerUp(const PointerEvent& event) {
    _isPressWaiting = false;
    // A click that only advances a line often lands on the plug in its socket, and must not plug it in again.
    if (event.button == Engine::Key::MouseRight || !std::exchange(_isDragging, false))
        return;
    // Cut short, as by a panel that opened over it: the player let go of nothing, so the plug goes home.
    const Ref<BodyModule> module =
        event.isInterrupted ? nullptr : _system->TryFindClosestModule(Transform().Position());
    if (module) {
        InsertSocket(*module);
    } else {
        // Let go where no socket is: it knocks down and goes home, so that the miss is heard.
        if (!event.isInterrupted)
            Kit::AudioManager::Instance()->PlaySfx("event:/FollowInput/plugdrop");
        FlyHome(event.isInterrupted ? kFlightSeconds : kMissedFlightSeconds);
    }
    _system->GetBodyModuleSystem()->CloseModuleSlots(module);
}

void Plug::PickUp() {
    _flightHome.Kill(); // Or its end would hang up the plug that the player holds.
    _isDragging = true;
    if (_system->curSocket)
        PullUpSocket();
    Transform().SetAngle(kPickUpAngle);
    _system->PhysicCableRef()->SetShown(false);
    SetPhysicCableActive(false);
    _system->CableRef()->ShowCable();
    _system->GetBodyModuleSystem()->OpenModuleSlots();
    Kit::AudioManager::Instance()->PlaySfx("event:/ActionFB/mods_open");
    Kit::AudioManager::Instance()->PlaySfx("event:/FollowInput/plugpick");
}

void Plug::InsertSocket(ISocket& socket) {
    Transform().SetPosition(socket.GetSocketPos());
    _system->CableRef()->SetEndPos(Object());
    _picture->SetEnabled(false);
    _system->curSocket = socket;
    _system->curBodyModule = dynamic_cast<BodyModule*>(&socket);
    Kit::AudioManager::Instance()->PlaySfx("event:/FollowInput/plugin");
    if (_system->curBodyModule)
        Framework::EnumEventSystem::Global().Send(EventEnum::PlugIn);
    // Last, because the node that this starts may take the plug out again at once.
    socket.PlugIn();
}

void Plug::PullUpSocket() {
    _system->CableRef()->SetEndPos(*_ropeRoot);
    if (const auto socket = std::exchange(_system->curSocket, nullptr))
        socket->PlugOut();
    Kit::AudioManager::Instance()->PlaySfx("event:/FollowInput/plugout");
    _picture->SetEnabled(true);
    if (std::exchange(_system->curBodyModule, nullptr))
        Framework::EnumEventSystem::Global().Send(EventEnum::PlugOut);
}

void Plug::ReturnToStartPosition() {
    FlyHome(kFlightSeconds);
}

void Plug::FlyHome(float seconds) {
    _isDragging = false;
    Transform().SetAngle(kRestAngle);
    _flightHome.Kill();
    _flightHome = Engine::Tweens::Move(Transform(), _home, seconds).WhenCompleted(*this, [this] {
        _system->CableReelRef()->ResetRotation();
        SwitchToPhysicCableState();
    });
}

void Plug::SwitchToPhysicCableState() {
    _system->PhysicCableRef()->Init(Transform().Position());
    _system->CableRef()->HideCable();
    _system->PhysicCableRef()->SetShown(true);
    SetPhysicCableActive(true);
}

void Plug::SetShining(bool shining) {
    _picture->OwnMaterial()->SetFloat("_ShineFade", shining ? 1 : 0);
}

} // namespace Orvane::FixSystem
