/*
 * Moves one current state along in time and writes its clip to the scene. Play, a trigger, a
 * state's end and a new controller all go through Enter, which binds the clip afresh and shows it
 * at once; Step then advances it once in each animation phase while the component is enabled. Show
 * can run game code that calls back into the animator or destroys it, so code after a Show or
 * Enter must not rely on members without checking.
 */
#include "engine/animation/Animator.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace Engine {

// The state pointer and the triggers belong to the old controller, so they are dropped before the
// new one's first state is entered. With no controller the state stays null, and Step does
// nothing.
void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    _state = nullptr;
    _clip = nullptr;
    _triggers.clear();
    if (controller)
        Enter(controller->states.front());
}

bool Animator::Play(std::string_view stateName) {
    return PlayKnown(AnimatorController::HashOf(stateName), stateName);
}

bool Animator::Play(int stateHash) {
    return PlayKnown(stateHash, std::to_string(stateHash));
}

// A trigger that is already waiting is not added again, so setting it twice leads to one
// transition. The order of first setting is kept.
void Animator::SetTrigger(const std::string& trigger) {
    if (!controller || !controller->HasTrigger(trigger))
        Log::Warning(fmt::format("{} has no trigger \"{}\"", Description(), trigger));
    else if (std::ranges::find(_triggers, trigger) == _triggers.end())
        _triggers.push_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(_triggers, trigger);
}

std::string_view Animator::StateName() const {
    return controller ? std::string_view(CurrentState()->name) : std::string_view();
}

int Animator::StateHash() const {
    return controller ? CurrentState()->hash : 0;
}

float Animator::StateLength() const {
    return controller ? CurrentState()->clip.length : 0;
}

// Only an animator that has entered no state yet begins here. One that was switched off and on
// again goes on from its old state and time.
void Animator::OnEnable() {
    _stepping = FrameLoop::On(Phase::Animation).Connect(*this, &Animator::Step);
    if (controller && !_state)
        Enter(controller->states.front());
}

// Before any state is entered, the first one stands in, so name, hash and length can be asked of
// an animator that was never enabled. Callers make sure that there is a controller.
const Animator::State* Animator::CurrentState() const {
    return _state ? _state : &controller->states.front();
}

bool Animator::PlayKnown(int stateHash, std::string_view description) {
    const State* state = controller ? controller->FindState(stateHash) : nullptr;
    if (state)
        Enter(*state);
    else
        Log::Warning(fmt::format("{} has no state \"{}\"", Description(), description));
    // Reads only the local pointer, since Enter may have run code that destroyed this animator.
    return state != nullptr;
}

void Animator::Step() {
    if (!_state)
        return;
    // A trigger comes before the passing of time: the new state is shown at its start, and this
    // frame's delta is not added to it.
    if (const State* triggered = TakeTriggeredState()) {
        Enter(*triggered);
        return;
    }
    const float length = _state->clip.length;
    const bool hadEnded = _time >= length;
    // A negative speed counts as 0, so a clip never runs backwards.
    _time += std::max(0.0f, speed) * (inUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // With a length of 2, a time of 1.9 and a delta of 0.3, the time becomes 2.2: the end at 2 is
    // shown first, so that its last values are written, and the next state is then entered at 0.2.
    if (_time >= length && _state->next) {
        const Ref<Animator> self(this);
        const State* ended = _state;
        Show();
        // Showing the end may have destroyed this animator or put it into another state, and then
        // that choice stands.
        if (self && _state == ended)
            Enter(controller->states[*ended->next], _time - length);
    } else if (!hadEnded) {
        // A loop of length 2 that reaches 2.3 goes on at 0.3. A loop of length 0 counts as ended
        // from the start, so fmod never gets a zero divisor here.
        _time = _state->loops ? std::fmod(_time, length) : _time;
        Show();
    }
}

// Tries the waiting triggers in the order they were set. One that leads nowhere from the current
// state stays set for a later state.
const Animator::State* Animator::TakeTriggeredState() {
    for (auto trigger = _triggers.begin(); trigger != _triggers.end(); ++trigger) {
        // A state's own entry hides the controller's even when it has no target; that is how a
        // state can swallow a trigger.
        const auto& transitions =
            _state->transitions.contains(*trigger) ? _state->transitions : controller->transitions;
        if (const auto found = transitions.find(*trigger); found != transitions.end()) {
            // Erasing invalidates the iterator, so the loop is left at once. A trigger used up
            // without a target also ends the search, and the ones behind it wait for the next
            // step.
            _triggers.erase(trigger);
            return found->second ? &controller->states[*found->second] : nullptr;
        }
    }
    return nullptr;
}

void Animator::Enter(const State& state, float time) {
    _state = &state;
    // A carried-over time may exceed the new clip: a loop wraps it, while another state keeps it,
    // so that the next Step sees it as ended.
    _time = state.loops && state.clip.length > 0 ? std::fmod(time, state.clip.length) : time;
    // The aliasing shared_ptr points at the clip but owns the whole controller, so the clip stays
    // valid even if the controller is replaced while it is shown.
    _clip = std::make_shared<BoundClip>(std::shared_ptr<const Clip>(controller, &state.clip), Object());
    Show();
}

void Animator::Show() {
    // The local copy keeps the bound clip alive if game code enters another state during Show and
    // so replaces _clip.
    const std::shared_ptr<const BoundClip> clip = _clip;
    clip->Show(std::min(_time, clip->Source().length));
}

} // namespace Engine
