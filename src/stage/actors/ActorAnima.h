// An actor whose states are those of the animator controller "Animation/<actor name>".
#pragma once

#include "engine/animation/Animator.h"
#include "stage/actors/AbsActor.h"

namespace Orvane {

class ActorAnima final : public AbsActor {
public:
    /// Before the decimal hash of a state's name: how a save file names the state.
    static constexpr std::string_view kHashPrefix = "#hash.";

    void ChangeState(const std::string& stateName) override;
    /// Takes names only. One that the controller lacks is logged, and there is no wait.
    Routine ChangeStateAsync(std::string stateName) override;

private:
    void Init() override;

    Ref<Engine::Animator> _animator;

    REFLECT(ActorAnima, ());
};

} // namespace Orvane
