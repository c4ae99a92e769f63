#include "minigames/expression/ExpressionPlug.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/interaction/EventTriggerEx.h"
#include "game/audio/AudioManager.h"
#include "minigames/expression/ExpressionCable.h"
#include "minigames/expression/ExpressionCableSystem.h"
#include "presentation/camera/CameraKit.h"
#include "repair/board/ISocket.h"

namespace Orvane {
namespace {

using Engine::PointerEvent;
using Engine::PointerEventType;

void Play(const std::string& sound) {
    Kit::AudioManager::Instance()->PlaySfx(sound);
}

} // namespace

void ExpressionPlug::OnWake() {
    _cableSystem = Object().GetInParents<ExpressionCableSystem>();
    _sprite = Object().Get<Engine::SpriteRenderer>();
    if (const std::vector<SceneObject*> children = Object().Children(); !children.empty())
        _plugRootPos = *children.front();
    const auto trigger = Object().Get<Framework::EventTriggerEx>();
    trigger->Register(PointerEventType::Down, this, &ExpressionPlug::OnPointerDown);
    trigger->Register(PointerEventType::Drag, this, &ExpressionPlug::OnDrag);
    trigger->Register(PointerEventType::Up, this, &ExpressionPlug::OnPointerUp);
    _startPos = Transform().Position();
}

void ExpressionPlug::OnPointerDown(const PointerEvent& /*event*/) {
    _flightHome.Kill(); // Or its end would put the plug that the player holds back home.
    _isDragging = true;
    if (_currentSocket)
        PullUpSocket();
    Transform().SetPosition(Transform().Position() + _pickupOffset);
    Transform().SetAngle(_pickupRotationOffset);
    _sprite->SetEnabled(true);
    Play("event:/FollowInput/plugpick");
}

void ExpressionPlug::OnDrag(const PointerEvent& event) {
    if (!_isDragging)
        return;
    Vec3 position = Framework::CameraKit::GetMouseWorldPos(event.position);
    position.z = 0;
    Transform().SetPosition(position);
    if (_cable && _plugRootPos)
        _cable->UpdateEndPosition(_plugRootPos->Transform().Position());
}

void ExpressionPlug::OnPointerUp(const PointerEvent& event) {
    _isDragging = false;
    // Cut short, as by a loss of focus or a panel over it: the player let go of nothing, so the plug goes home.
    Ref<FixSystem::ISocket> socket;
    if (event.isInterrupted) {
        ReturnToStartPosition();
    } else if (_cableSystem && _cableSystem->TryFindClosestSocket(Transform().Position(), socket)) {
        InsertSocket(*socket);
    } else {
        // Let go where no socket is: it knocks down and goes home, so that the miss is heard.
        Play("event:/FollowInput/plugdrop");
        ReturnToStartPosition();
    }
}

void ExpressionPlug::InsertSocket(FixSystem::ISocket& socket) {
    Transform().SetPosition(socket.GetSocketPos());
    if (_cable)
        _cable->SetEndPos(Object());
    socket.PlugIn();
    // A socket that stays free has had its point refused: no points left, or the attribute full.
    if (socket.IsAvailable()) {
        Play("event:/Expression/refused");
        ReturnToStartPosition();
        return;
    }
    _currentSocket = Ref<FixSystem::ISocket>(&socket);
    _sprite->SetEnabled(false);
    Play("event:/FollowInput/plugin");
}

void ExpressionPlug::PullUpSocket() {
    ReattachCable();
    if (const auto socket = std::exchange(_currentSocket, nullptr))
        socket->PlugOut();
    _sprite->SetEnabled(true);
    Play("event:/FollowInput/plugout");
}

void ExpressionPlug::ReturnToStartPosition() {
    _isDragging = false;
    _flightHome.Kill();
    _flightHome = Engine::Tweens::Move(Transform(), _startPos, kFlightSeconds);
    Transform().SetAngle(_initRotation);
    ReattachCable();
}

void ExpressionPlug::SetCable(ExpressionCable& cable) {
    _cable = cable;
}

void ExpressionPlug::ReattachCable() {
    if (_cable && _plugRootPos)
        _cable->SetEndPos(*_plugRootPos);
}

} // namespace Orvane
