// A piece of behaviour on a scene object, which owns it. The engine calls the steps that a component overrides, and
// logs whatever one of them throws. Fields and references from a scene file are set before any step runs.
#pragma once

#include "engine/core/Packed.h"
#include "engine/core/Reflect.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <cstdint>

namespace Engine {

class Component : public Tracked, public PackedInMemory<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet there in a constructor: set up in OnWake.
    SceneObject& Object() const { return *_object; }
    Engine::Transform& Transform() const { return *_transform; }

    /// Its own switch; "enabled" in a scene file.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable: enabled, on an active object.
    bool IsLive() const { return _live; }

    /// Whether OnFrame is being called; one that does not override it says no after its first frame.
    bool TakesFrameSteps() const { return _stepSlots[static_cast<std::size_t>(Step::Frame)] < kDeclined; }

    /// Runs the first step now. It stops when the object is deactivated or destroyed, but not when the component is
    /// disabled. On an inactive object it is refused with a warning.
    RoutineHandle StartRoutine(Routine routine, std::source_location place = std::source_location::current());
    void StopRoutines();

    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// For messages: 'Plug on "Bench/Cable/Plug"'.
    std::string Description() const;

private:
    /// Once, when its object first is active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before its first frame and after everything loaded with it has woken.
    virtual void OnStart() {}
    /// Every Time::kFixedStep of scaled time.
    virtual void OnFixedStep() { Decline(Step::Fixed); }
    virtual void OnFrame() { Decline(Step::Frame); }
    /// After routines, tweens and animation.
    virtual void OnAfterFrame() { Decline(Step::AfterFrame); }
    virtual void OnDisable() {}
    /// Only if it has woken. Refs to whatever is destroyed along with it still work.
    virtual void OnDestroy() {}

    friend class ComponentSteps;
    friend class SceneObject;
    friend class World;

    enum class Step : std::uint8_t { Fixed, Frame, AfterFrame, Count };
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;
    static constexpr std::uint32_t kDeclined = UINT32_MAX - 1;

    /// A step that is not overridden is called once and then costs nothing.
    void Decline(Step step);
    /// Wakes, enables or disables, as the switches now demand.
    void CatchUp();
    void Run(void (Component::*step)(), std::string_view stepName);

    SceneObject* _object = nullptr;
    Engine::Transform* _transform = nullptr; // Its object's, at hand for the steps that move it.
    std::array<std::uint32_t, static_cast<std::size_t>(Step::Count)> _stepSlots{kUnlisted, kUnlisted, kUnlisted};
    bool _enabled = true;
    bool _woken = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
    bool _hasRoutines = false;
};

} // namespace Engine
