/*
 * Finds the port opposite a given one and tests whether a point is within reach of the line.
 */
#include "engine/graph/LinkElement.h"

#include "engine/graph/LineGeometry.h"

namespace Engine::Graph {

Ref<Port> LinkElement::Other(const Port& port) const {
    if (port0.Get() == &port)
        return port1;
    if (port1.Get() == &port)
        return port0;
    return nullptr;
}

bool LinkElement::IsHitAt(Vec2 point, float reach) {
    // A line without points is infinitely far away, so no finite reach hits it.
    return LineGeometry::DistanceTo(point, line.points) <= reach;
}

} // namespace Engine::Graph
