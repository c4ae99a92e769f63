// A plug of the expression view, on a cable from its power source. It rests at home, is carried, or sits unseen in a
// socket, where it holds one point of the socket's attribute. A plug whose point is refused goes home. It needs a
// SpriteRenderer and an EventTriggerEx beside it, and a first child where its cable meets it.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "framework/interaction/IInteraction.h"

namespace Engine {
struct PointerEvent;
class SpriteRenderer;
} // namespace Engine

namespace Orvane {

namespace FixSystem {
class ISocket;
}

class ExpressionCable;
class ExpressionCableSystem;

class ExpressionPlug : public Component, public Framework::IInteraction {
public:
    /// The material property of the plug's shine.
    static constexpr const char* ShineFade = "_ShineFade";
    /// How long the plug takes to fly home.
    static constexpr float kFlightSeconds = 0.1f;

    bool IsActive() const override { return true; }
    bool IsAvailable() const override { return true; }
    SceneObject& GetSceneObject() const override { return Object(); }

    void OnPointerDown(const Engine::PointerEvent& event);
    void OnDrag(const Engine::PointerEvent& event);
    void OnPointerUp(const Engine::PointerEvent& event);

    /// Takes the plug out of its socket, which gives its point back.
    void PullUpSocket();
    void ReturnToStartPosition();
    void SetCable(ExpressionCable& cable);

    Ref<SceneObject> PlugRootPos() const { return _plugRootPos; }
    FixSystem::ISocket* CurrentSocket() const { return _currentSocket.Get(); }
    bool IsDragging() const { return _isDragging; }
    Vec3 StartPos() const { return _startPos; }

private:
    void OnWake() override;

    void InsertSocket(FixSystem::ISocket& socket);
    /// The cable ends at the plug's first child again.
    void ReattachCable();

    Vec3 _startPos{0};
    Vec3 _pickupOffset{0};
    float _pickupRotationOffset = 150; ///< Degrees about the view axis, while held.
    float _initRotation = 180;         ///< At home.
    Ref<ExpressionCableSystem> _cableSystem;
    Ref<Engine::SpriteRenderer> _sprite;
    Ref<SceneObject> _plugRootPos;
    Ref<FixSystem::ISocket> _currentSocket;
    Ref<ExpressionCable> _cable;
    Engine::Tween _flightHome;
    bool _isDragging = false;

    REFLECT(ExpressionPlug, (), ReturnToStartPosition);
};

} // namespace Orvane
