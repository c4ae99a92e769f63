/*
 * Turns a component's switches into calls of its steps. CatchUp compares what should hold now with
 * what it last recorded and runs only the difference, through Run, which contains what a step
 * throws. Routines depend on the object being active, not on the enabled flag.
 */
#include "engine/scene/Component.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ComponentSteps.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Without an object only the flag is kept, since CatchUp reads the object.
    if (_object)
        CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine, std::source_location place) {
    if (!_object->IsActive()) {
        Log::Warning(Description() + " cannot start a routine while its object is inactive", place);
        return {};
    }
    _hasRoutines = true;
    return Routines::Start(*this, std::move(routine), place);
}

void Component::StopRoutines() {
    // Spares a component that has started no routine the lookup by owner.
    if (std::exchange(_hasRoutines, false))
        Routines::StopAll(*this);
}

void Component::Remove() {
    Service<World>().RemoveLater(*this);
}

std::string Component::Description() const {
    return fmt::format("{} on \"{}\"", ShortNameOf(typeid(*this)), _object->Path());
}

void Component::Decline(Step step) {
    Service<ComponentSteps>().Decline(*this, step);
}

void Component::CatchUp() {
    const auto isInPlay = [this] { return _object->IsActive() && !_dying; };
    // Marked before OnWake runs, so a nested CatchUp cannot wake it twice.
    if (isInPlay() && !std::exchange(_woken, true))
        Run(&Component::OnWake, "OnWake");
    if (!isInPlay())
        StopRoutines();

    // Asked afresh, because OnWake may have switched the component or its object off.
    const bool live = isInPlay() && _enabled;
    // Recorded before the step runs: if OnEnable calls SetEnabled(false), the nested CatchUp sees
    // it live and runs OnDisable.
    if (live == std::exchange(_live, live))
        return;
    if (live) {
        Service<ComponentSteps>().Add(*this);
        Run(&Component::OnEnable, "OnEnable");
    } else {
        Service<ComponentSteps>().Remove(*this);
        Run(&Component::OnDisable, "OnDisable");
    }
}

void Component::Run(void (Component::*step)(), std::string_view stepName) {
    Contain([&] { return fmt::format("{} failed in {}", Description(), stepName); }, [&] { (this->*step)(); });
}

} // namespace Engine
