// Starts tweens. The first argument is the tween's owner: when that is gone, so is the tween. A tween reads its start
// value at its first step, in the tween phase of this frame; durations are in scaled seconds. A duration of 0 ends at
// that first step, and an endless one stands still.
//
//     Tweens::Fade(*cover, 0, 1.5f).WhenCompleted(*this, [this] { isAvailable = true; });
//     co_await Tweens::To(*light, &Light::intensity, 4, 0.5f).WithEase(Ease::InOutSine).Loop(2, Looping::PingPong);
//
// Nothing here includes the classes that it changes: anything with the right field or accessors will do.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/ChangePlayback.h"
#include "engine/tween/TweenSequence.h"

#include <string>

namespace Engine {

class Transform;

namespace Tweens {

/// Hands a playback to the application.
Tween Play(std::shared_ptr<TweenPlayback> playback);

/// The general form, on which the others are built; see ChangePlayback.
template <class Read, class Write>
Tween Change(const Tracked& owner, float duration, Read read, Write write) {
    return Play(TweenPlayback::Make<ChangePlayback<Read, Write>>(owner, duration, std::move(read), std::move(write)));
}

/// From what `get()` gives to `end`, through `set(value)`.
template <class V, std::invocable Get, std::invocable<V> Set>
Tween Between(const Tracked& owner, Get get, Set set, V end, float duration) {
    return Change(owner, duration, std::move(get), [set = std::move(set), end](const V& start, double progress) {
        set(progress == 1 ? end : LerpUnclamped(start, end, static_cast<float>(progress)));
    });
}

// Values: floats, vectors and colours.

template <std::derived_from<Tracked> T, class Base, class V>
Tween To(T& target, V Base::* field, std::type_identity_t<V> end, float duration) {
    V* value = &(target.*field);
    return Between(target, [value] { return *value; }, [value](const V& now) { *value = now; }, end, duration);
}

template <std::derived_from<Tracked> T, class Get, class Set>
Tween To(T& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> end, float duration) {
    return Between(target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

/// For a value that nothing stores; a float unless said otherwise, as in `Value<Color>(...)`.
template <class V = float, class Set>
Tween Value(const Tracked& owner, std::type_identity_t<V> start, std::type_identity_t<V> end, float duration, Set set) {
    return Between(owner, [start] { return start; }, std::move(set), end, duration);
}

/// Adds `change`, bit by bit, to whatever else happens to the value meanwhile. `change()` runs at the first step.
template <class ReadChange, class Add>
Tween Additive(const Tracked& owner, float duration, ReadChange change, Add add) {
    return Change(owner, duration, std::move(change),
                  [add = std::move(add), added = 0.0](const auto& whole, double progress) mutable {
                      add(whole * static_cast<float>(progress - std::exchange(added, progress)));
                  });
}

// Colours, of anything with a `color` field.

/// Two of these at once add their changes, where two tweens to a colour would fight.
template <class T>
Tween TintAdditive(T& target, Color end, float duration) {
    return Additive(
        target, duration, [&target, end] { return end - target.color; },
        [&target](Color change) { target.color = target.color + change; });
}

template <class T>
Tween Fade(T& target, float alpha, float duration) {
    return Between(
        target, [&target] { return target.color.a; }, [&target](float now) { target.color.a = now; }, alpha, duration);
}

// Float parameters of materials.

/// The tween keeps the material alive.
template <class M>
Tween Parameter(const Tracked& owner, const std::shared_ptr<M>& material, const std::string& name, float end,
                float duration) {
    return Between(
        owner, [material, name] { return material->GetFloat(name); },
        [material, name](float now) { material->SetFloat(name, now); }, end, duration);
}

/// Changes the renderer's own material, not the one it may share.
template <class R>
Tween Parameter(R& renderer, const std::string& name, float end, float duration) {
    return Parameter(renderer, renderer.OwnMaterial(), name, end, duration);
}

// Transforms; the owner is the transform's object. Angles are degrees.

Tween Move(Transform& target, Vec3 end, float duration);
Tween MoveLocal(Transform& target, Vec3 end, float duration);
Tween MoveLocalX(Transform& target, float end, float duration);
/// In world space, added to any other move.
Tween MoveBy(Transform& target, Vec3 offset, float duration);
Tween Scale(Transform& target, Vec3 end, float duration);
/// To these local angles, each the shortest way round.
Tween TurnLocal(Transform& target, Vec3 angles, float duration);
/// By that much about the view axis, counter-clockwise, however many turns that is.
Tween Spin(Transform& target, float degrees, float duration);
/// Swings `strength` units off the position and back, `vibrato` times a second, each swing within `randomness` of the
/// opposite of the last. It does not fade, is linear, and ends where it began, even when killed.
Tween Shake(Transform& target, float duration, float strength, int vibrato = 10, float randomness = 90);

// Sequences and delays.

TweenSequence Sequence(const Tracked& owner);
Tween After(const Tracked& owner, float seconds, Tween::Callback callback,
            Tween::Place place = Tween::Place::current());

// Many at once. A scene object stands for itself and its components, but not its children.

void KillOn(const Tracked& owner);
void PauseOn(const Tracked& owner);
void KillAll();

} // namespace Tweens
} // namespace Engine
