// The scene's one record of its graphs: every node and connection of every graph, the graph managers, what is selected
// and what was clicked last, and the notifications that graphs listen to. It owns the connections it lists; nodes and
// graph managers are scene components that it only refers to.
#pragma once

#include "engine/core/Signal.h"
#include "engine/graph/LinkElement.h"
#include "engine/graph/NodeElement.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine::Graph {

class Port;

class SystemManager : public Component {
public:
    /// The scene's, or none.
    static Ref<SystemManager> Find();
    /// The scene's, made on an object of its own when there is none.
    static SystemManager& FindOrCreate();

    // Notifications, sent in the order that things happen.
    Signal<NodeElement&> nodeAdded;
    Signal<NodeElement&> nodeRemoved;
    Signal<LinkElement&> connectionAdded;
    Signal<LinkElement&> connectionRemoved;
    Signal<LinkElement&> connectionCreated;
    Signal<LinkElement&> connectionDeleted;
    Signal<GraphElement&> elementSelected;
    Signal<GraphElement&> elementUnselected;

    const std::vector<Ref<NodeElement>>& Nodes() const { return _nodes; }
    /// Appends one not listed yet, and tells so.
    void AddNode(NodeElement& node);
    /// Drops one that is listed, and tells so.
    void RemoveNode(NodeElement& node);

    const std::vector<std::shared_ptr<LinkElement>>& Connections() const { return _connections; }
    /// Takes one not listed yet, tells so, and lays its line out.
    void AddConnection(const std::shared_ptr<LinkElement>& connection);
    /// Drops one that is listed and tells so; gives it back for the caller to keep, or none when it was not listed.
    std::shared_ptr<LinkElement> RemoveConnection(LinkElement& connection);
    bool IsConnected(const Port& port) const;
    /// Every listed connection that touches the port, in list order.
    std::vector<std::shared_ptr<LinkElement>> ConnectionsOf(const Port& port) const;

    const std::vector<Ref<Component>>& GraphManagers() const { return _graphManagers; }
    void AddGraphManager(Component& manager);
    void RemoveGraphManager(Component& manager);

    const std::vector<Ref<GraphElement>>& Selected() const { return _selected; }
    bool IsSelected(const GraphElement& element) const;
    /// Appends one not selected yet, and tells so.
    void AddSelected(GraphElement& element);
    /// Drops one that is selected, and tells so.
    void RemoveSelected(GraphElement& element);

    /// The element that the pointer went down on last, or that took its place.
    Ref<GraphElement> ClickedElement() const { return _clicked; }
    void SetClickedElement(Ref<GraphElement> element) { _clicked = element; }

private:
    std::vector<Ref<NodeElement>> _nodes;
    std::vector<std::shared_ptr<LinkElement>> _connections;
    std::vector<Ref<Component>> _graphManagers;
    std::vector<Ref<GraphElement>> _selected;
    Ref<GraphElement> _clicked;

    REFLECT(SystemManager, ());
};

} // namespace Engine::Graph
