#include "stage/actors/ActorAnima.h"

#include "engine/core/Strings.h"
#include "presentation/resources/ResourceKit.h"

namespace Orvane {

void ActorAnima::Init() {
    _animator = Object().Get<Engine::Animator>();
    AbsActor::Init();
    actorData->actorType = ActorType::Anima;
    _animator->SetController(
        Framework::ResourceKit::LoadAssetSync<Engine::AnimatorController>("Animation/" + ActorName()));
    // The animator moves on by itself, so its state is read only when it is needed.
    actorData->onSave.Connect(
        *this, [this] { actorData->stateName = std::string(kHashPrefix) + std::to_string(_animator->StateHash()); });
    if (HasState())
        ChangeState(actorData->stateName);
}

void ActorAnima::ChangeState(const std::string& stateName) {
    const std::optional<int> hash =
        stateName.starts_with(kHashPrefix) ? Engine::ParseInt(stateName.substr(kHashPrefix.size())) : std::nullopt;
    if (hash)
        _animator->Play(*hash);
    else
        _animator->Play(stateName);
}

Routine ActorAnima::ChangeStateAsync(std::string stateName) {
    if (!_animator->Play(stateName))
        co_return;
    co_await NextFrame();
    // A state shorter than that frame has already handed over to its next one.
    if (_animator->StateName() == stateName)
        co_await Seconds(_animator->StateLength());
}

} // namespace Orvane
