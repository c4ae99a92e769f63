/*
 * Reads a controller from its asset file and answers lookups by hash and trigger. Load first
 * creates every state with its name and hash, then fills in clips and transitions, which refer to
 * states by index. Animators keep pointers into the states vector, so it must not grow or be
 * reordered once a controller is in use.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Codec.h"

#include <bit>

namespace Engine {
namespace {

std::size_t ReadStateIndex(const DataNode& name, const AnimatorController& controller) {
    const auto found = std::ranges::find(controller.states, name.AsText(), &AnimatorController::State::name);
    if (found == controller.states.end())
        name.Fail("there is no such state");
    return static_cast<std::size_t>(found - controller.states.begin());
}

// Serves both a single state and the controller's root. A null in the data becomes an entry
// without a target, which differs from no entry at all: it uses the trigger up.
AnimatorController::Transitions ReadTransitions(const DataNode& node, const AnimatorController& controller) {
    AnimatorController::Transitions transitions;
    if (const auto triggers = node.Find("triggers"))
        for (const auto& [trigger, state] : triggers->Members())
            transitions.emplace(trigger,
                                state.IsNull() ? std::nullopt : std::optional(ReadStateIndex(state, controller)));
    return transitions;
}

void ReadState(const DataNode& node, const AnimatorController& controller, AnimatorController::State& state) {
    // The clip is read from this same node, so its keys tracks, ease and length have to be allowed
    // here too.
    node.AllowOnly({"tracks", "ease", "length", "loop", "next", "triggers"});
    state.clip = Clip::FromData(node);
    ReadIfPresent(node, "loop", state.loops);
    if (const auto next = node.Find("next")) {
        // Animator::Step follows next whenever the end is reached, without asking about loops, so
        // having both would play the state only once.
        if (state.loops)
            next->Fail("a state that loops never gets to a next one");
        state.next = ReadStateIndex(*next, controller);
    }
    state.transitions = ReadTransitions(node, controller);
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const AssetFile& file) {
    const DataDocument document = file.ReadDocument();
    const DataNode root(document);
    root.AllowOnly({"states", "triggers"});
    const auto stateNodes = root["states"].Members();
    if (stateNodes.empty())
        root.Fail("a controller needs a state");

    // All names first, since a state may lead to a later one.
    auto controller = std::make_shared<AnimatorController>();
    for (const auto& [name, node] : stateNodes) {
        // Also catches a name that occurs twice. FindState returns the first match, so a shared
        // hash would make the later state impossible to find.
        if (controller->FindState(HashOf(name)))
            node.Fail("this name has the same hash as another; change one of them");
        controller->states.push_back({std::string(name), HashOf(name)});
    }
    // The states were added in the order of the nodes, so one index serves both. Nothing is added
    // any more, and the reference passed to ReadState stays valid.
    for (std::size_t index = 0; index < stateNodes.size(); ++index)
        ReadState(stateNodes[index].second, *controller, controller->states[index]);
    controller->transitions = ReadTransitions(root, *controller);
    return controller;
}

// 32-bit FNV-1a.
int AnimatorController::HashOf(std::string_view stateName) {
    std::uint32_t hash = 2166136261U;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash from one platform to another. The multiplication wraps at 32 bits.
    for (const char byte : stateName)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    // The bits are kept and only read as signed, so many hashes are negative: "a" gives
    // 0xE40C292C, which is -468965076.
    return std::bit_cast<int>(hash);
}

const AnimatorController::State* AnimatorController::FindState(int hash) const {
    const auto found = std::ranges::find(states, hash, &State::hash);
    return found == states.end() ? nullptr : &*found;
}

// True if the trigger occurs anywhere, even in a state that is not current, so a trigger can be
// set ahead of the state that uses it.
bool AnimatorController::HasTrigger(std::string_view trigger) const {
    return transitions.contains(trigger) ||
           std::ranges::any_of(states, [&](const State& state) { return state.transitions.contains(trigger); });
}

} // namespace Engine
