// The plug that the player carries from the reel to a socket. It rests at its home on the hanging cable, is carried on
// the rope, or sits unseen in a socket. Its sprite points up; it needs a SpriteRenderer and an EventTriggerEx beside
// it.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "framework/interaction/IInteraction.h"

namespace Engine {
struct PointerEvent;
class SpriteRenderer;
} // namespace Engine

namespace Orvane::FixSystem {

class CableSystem;
class ISocket;

class Plug : public Component, public Framework::IInteraction {
public:
    /// How long the plug takes to fly home or up to the reel.
    static constexpr float kFlightSeconds = 0.1f;
    /// Let go where no socket is, it goes home slowly enough for the player to follow it there.
    static constexpr float kMissedFlightSeconds = 0.8f;

    bool IsActive() const override { return true; }
    bool IsAvailable() const override;
    SceneObject& GetSceneObject() const override { return Object(); }

    void OnPointerDown(const Engine::PointerEvent& event);
    void OnDrag(const Engine::PointerEvent& event);
    void OnPointerUp(const Engine::PointerEvent& event);

    void InsertSocket(ISocket& socket);
    void PullUpSocket();
    /// Leaves the player's hand, flies home and hangs there.
    void ReturnToStartPosition();
    /// Hangs the plug where it is, on a newly built hanging cable.
    void SwitchToPhysicCableState();
    /// Whether the plug follows the end of the hanging cable.
    void SetPhysicCableActive(bool active) { _isHanging = active; }

    Vec3 GetStartPos() const { return _home; }
    Ref<Engine::SpriteRenderer> Picture() const { return _picture; }

private:
    void OnWake() override;
    void OnFrame() override;

    void SetShining(bool shining);
    void PickUp();
    void FlyHome(float seconds);

    Vec3 _home{0};
    Ref<CableSystem> _system;
    Ref<Engine::SpriteRenderer> _picture;
    Ref<SceneObject> _ropeRoot;
    Engine::Tween _flightHome;
    bool _isDragging = false;
    bool _isPressWaiting = false; ///< Pressed while a dialogue ran, and still held.
    bool _isHanging = false;

    REFLECT(Plug, (), ReturnToStartPosition);
};

} // namespace Orvane::FixSystem
