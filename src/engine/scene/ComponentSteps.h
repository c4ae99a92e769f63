// The service that calls the live components' start, fixed, per-frame and after-frame steps, in the order they
// became live. Only Component uses it. It owns none of them.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class ComponentSteps : public Tracked {
public:
    ComponentSteps();

    void Add(Component& component);
    void Remove(Component& component);
    void Decline(Component& component, Component::Step step);

private:
    struct List {
        std::vector<Component*> components; // Null where one has left, until the next run closes the gaps.
        bool hasGaps = false;
    };

    void StartNewcomers();
    void Enlist(Component& component);
    void Unlist(Component& component, std::size_t step);
    void Run(Component::Step step, void (Component::*method)(), std::string_view name);
    void CloseGaps(std::size_t step);

    std::vector<Ref<Component>> _newcomers;
    std::array<List, static_cast<std::size_t>(Component::Step::Count)> _lists;
};

} // namespace Engine
