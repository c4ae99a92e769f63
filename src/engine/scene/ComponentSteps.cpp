/*
 * Keeps one flat list of component pointers for each step, while each component stores its own
 * index in every list. Leaving a list therefore needs no search: the entry becomes null, and the
 * next run of that step closes the gap. Components that have not started wait in a queue, which
 * every run empties first, so OnStart comes before a component's first step.
 */
#include "engine/scene/ComponentSteps.h"

#include "engine/core/FrameLoop.h"

namespace Engine {

ComponentSteps::ComponentSteps() {
    using enum Component::Step;
    FrameLoop::On(Phase::FixedStep).Connect(*this, [this] { Run(Fixed, &Component::OnFixedStep, "OnFixedStep"); });
    FrameLoop::On(Phase::Frame).Connect(*this, [this] { Run(Frame, &Component::OnFrame, "OnFrame"); });
    FrameLoop::On(Phase::AfterFrame).Connect(*this, [this] {
        Run(AfterFrame, &Component::OnAfterFrame, "OnAfterFrame");
    });
}

void ComponentSteps::Add(Component& component) {
    // A component that has already started goes straight back into the lists, so its OnStart is
    // not called again.
    if (component._started)
        Enlist(component);
    else
        _newcomers.emplace_back(component);
}

void ComponentSteps::Remove(Component& component) {
    for (std::size_t step = 0; step < _lists.size(); ++step)
        Unlist(component, step);
}

void ComponentSteps::Decline(Component& component, Component::Step step) {
    Unlist(component, static_cast<std::size_t>(step));
    // Enlist passes over every slot that is not kUnlisted, so this mark keeps the component out of
    // the step even when it is added again.
    component._stepSlots[static_cast<std::size_t>(step)] = Component::kDeclined;
}

void ComponentSteps::StartNewcomers() {
    // By index: a start step may bring more.
    for (std::size_t index = 0; index < _newcomers.size(); ++index) { // NOLINT(modernize-loop-convert)
        Component* component = _newcomers[index].Get();
        // The flag is set before the call, so a component queued twice starts once. One that is
        // not live at this moment drops out of the queue unstarted and has to be added again.
        if (component && component->_live && !std::exchange(component->_started, true)) {
            Enlist(*component);
            component->Run(&Component::OnStart, "OnStart");
        }
    }
    _newcomers.clear();
}

void ComponentSteps::Enlist(Component& component) {
    for (std::size_t step = 0; step < _lists.size(); ++step) {
        if (component._stepSlots[step] != Component::kUnlisted)
            continue;
        component._stepSlots[step] = static_cast<std::uint32_t>(_lists[step].components.size());
        _lists[step].components.push_back(&component);
    }
}

void ComponentSteps::Unlist(Component& component, std::size_t step) {
    std::uint32_t& slot = component._stepSlots[step];
    if (slot == Component::kUnlisted || slot == Component::kDeclined)
        return;
    _lists[step].components[std::exchange(slot, Component::kUnlisted)] = nullptr;
    _lists[step].hasGaps = true;
}

void ComponentSteps::Run(Component::Step step, void (Component::*method)(), std::string_view name) {
    StartNewcomers();
    CloseGaps(static_cast<std::size_t>(step));
    const std::vector<Component*>& components = _lists[static_cast<std::size_t>(step)].components;
    // NOLINTNEXTLINE(modernize-loop-convert): a step may add to the list.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        if (Component* component = components[index])
            component->Run(method, name);
    }
}

void ComponentSteps::CloseGaps(std::size_t step) {
    List& list = _lists[step];
    if (!std::exchange(list.hasGaps, false))
        return;
    std::erase(list.components, nullptr);
    // Closing gaps moves entries down: in A, null, C the C goes from slot 2 to slot 1. Its stored
    // slot must follow, or a later Unlist would clear the wrong entry.
    for (std::uint32_t slot = 0; Component * component : list.components)
        component->_stepSlots[step] = slot++;
}

} // namespace Engine
