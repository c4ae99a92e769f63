// What a line between two ports is to the kit. The system manager owns each one that is on a graph; anyone else keeps a
// shared pointer while it needs the record, so that one which was removed meanwhile is still there to read.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/graph/GraphElement.h"
#include "engine/graph/LineGraphic.h"

#include <memory>

namespace Engine::Graph {

class Port;

class LinkElement : public Tracked, public GraphElement, public std::enable_shared_from_this<LinkElement> {
public:
    Ref<Port> port0; ///< The output end.
    Ref<Port> port1; ///< The input end.
    LineGraphic line;

    /// Lays the line out between its ports again, and with `updatePortsIcons` has both ports show whether they are
    /// connected.
    virtual void UpdateLine(bool updatePortsIcons) = 0;

    bool Touches(const Port& port) const { return port0.Get() == &port || port1.Get() == &port; }
    /// The end that is not `port`, or none when it touches it not.
    Ref<Port> Other(const Port& port) const;

    int Priority() const override { return 0; }
    bool IsHitAt(Vec2 point, float reach) override;

protected:
    LinkElement() : GraphElement({.drag = true, .hover = true, .select = true}) {}
    LinkElement(const LinkElement&) = default;
    LinkElement& operator=(const LinkElement&) = default;
};

} // namespace Engine::Graph
