// What a node of a graph is to the kit: an element with ports, whose lines end at its link location.
#pragma once

#include "engine/core/Ref.h"
#include "engine/graph/GraphElement.h"

#include <vector>

namespace Engine::Graph {

class Port;

class NodeElement : public GraphElement {
public:
    virtual const std::vector<Ref<Port>>& Ports() const = 0;
    /// Where lines that arrive at the node end, in world space.
    virtual Vec3 LinkLocation() = 0;
    /// When false, a line dragged from one of its ports cannot end at another of them.
    virtual bool EnableSelfConnection() const = 0;

    int Priority() const override { return 1; }

protected:
    NodeElement() : GraphElement({.drag = true, .hover = true, .select = true}) {}
    ~NodeElement() = default;
};

} // namespace Engine::Graph
