/*
 * Builds ready-made tweens for transforms, sequences and delays, and acts on many tweens at once.
 * The makers end in Play, which gives the playback to the TweenRunner and a handle to the caller.
 * Their lambdas hold the transform by reference, so they rely on the tween being owned by the
 * transform's object and writing only while that lives. The functions for many tweens walk the
 * runner's list, and those that take an owner pick by it.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Service.h"
#include "engine/scene/Component.h"
#include "engine/tween/SequencePlayback.h"
#include "engine/tween/ShakePlayback.h"
#include "engine/tween/TweenRunner.h"

namespace Engine::Tweens {
namespace {

bool IsOwnedBy(const TweenPlayback& playback, const Tracked& owner, const SceneObject* object) {
    const auto owns = [&](const auto& component) { return component->Life() == playback.Owner(); };
    return playback.Owner() == owner.Life() || (object && std::ranges::any_of(object->Components(), owns));
}

template <class Action>
void ForEachOn(const Tracked& owner, Action action) {
    // Null for any other kind of owner, such as a single component, which then matches only the
    // tweens of its own life.
    const auto* object = dynamic_cast<const SceneObject*>(&owner);
    Service<TweenRunner>().ForEach([&](TweenPlayback& playback) {
        if (IsOwnedBy(playback, owner, object))
            action(playback);
    });
}

} // namespace

Tween Play(std::shared_ptr<TweenPlayback> playback) {
    Tween handle(playback);
    Service<TweenRunner>().Add(std::move(playback));
    return handle;
}

Tween Move(Transform& target, Vec3 end, float duration) {
    return Between(
        target.Object(), [&target] { return target.Position(); }, [&target](Vec3 now) { target.SetPosition(now); }, end,
        duration);
}

Tween MoveLocal(Transform& target, Vec3 end, float duration) {
    return Between(
        target.Object(), [&target] { return target.LocalPosition(); },
        [&target](Vec3 now) { target.SetLocalPosition(now); }, end, duration);
}

Tween MoveLocalX(Transform& target, float end, float duration) {
    const auto set = [&target](float now) {
        // Reading the position anew at each step keeps what others do to y and z meanwhile.
        Vec3 position = target.LocalPosition();
        position.x = now;
        target.SetLocalPosition(position);
    };
    return Between(target.Object(), [&target] { return target.LocalPosition().x; }, set, end, duration);
}

Tween MoveBy(Transform& target, Vec3 offset, float duration) {
    // Each step adds only the growth in progress: an offset of 4 adds 1 between progress 0.25 and
    // 0.5.
    return Additive(
        target.Object(), duration, [offset] { return offset; },
        [&target](Vec3 step) { target.SetPosition(target.Position() + step); });
}

Tween Scale(Transform& target, Vec3 end, float duration) {
    return Between(
        target.Object(), [&target] { return target.LocalScale(); }, [&target](Vec3 now) { target.SetLocalScale(now); },
        end, duration);
}

Tween TurnLocal(Transform& target, Vec3 angles, float duration) {
    const auto turn = [&target, angles](Vec3 start, double progress) {
        const Vec3 way(DeltaAngle(start.x, angles.x), DeltaAngle(start.y, angles.y), DeltaAngle(start.z, angles.z));
        // From 350 to 10 the way is 20, which would end at 370, so the last step writes the given
        // angles themselves.
        target.SetLocalAngles(progress == 1 ? angles : start + way * static_cast<float>(progress));
    };
    return Change(target.Object(), duration, [&target] { return target.LocalAngles(); }, turn);
}

Tween Spin(Transform& target, float degrees, float duration) {
    // Whole turns are dropped before the angle becomes a float, so a wheel is as exact after hours as at the start.
    const auto turn = [&target, degrees](float start, double progress) {
        target.SetLocalAngle(static_cast<float>(std::fmod(start + degrees * progress, 360.0)));
    };
    return Change(target.Object(), duration, [&target] { return target.LocalAngle(); }, turn);
}

Tween Shake(Transform& target, float duration, float strength, int vibrato, float randomness) {
    return Play(TweenPlayback::Make<ShakePlayback>(target.Object(), duration, strength, vibrato, randomness));
}

TweenSequence Sequence(const Tracked& owner) {
    const auto sequence = TweenPlayback::Make<SequencePlayback>(owner.Life());
    // The Tween that Play returns lacks the sequence's methods, so another handle is made to the
    // same playback.
    Play(sequence);
    return TweenSequence(sequence);
}

Tween After(const Tracked& owner, float seconds, Tween::Callback callback, Tween::Place place) {
    return Sequence(owner).AppendWait(seconds).AppendCall(std::move(callback), place);
}

void KillOn(const Tracked& owner) {
    // End takes nothing out of the runner's list, which drops the playback in its next step, so
    // the walk is not disturbed.
    ForEachOn(owner, [](TweenPlayback& playback) { playback.End(); });
}

void PauseOn(const Tracked& owner) {
    ForEachOn(owner, [](TweenPlayback& playback) { playback.isPaused = true; });
}

void KillAll() {
    // Tweens that are added meanwhile are spared, since ForEach takes the count first.
    Service<TweenRunner>().ForEach([](TweenPlayback& playback) { playback.End(); });
}

} // namespace Engine::Tweens
