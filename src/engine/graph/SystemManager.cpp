/*
 * Keeps the lists of nodes, connections, graph managers and selected elements, and tells listeners
 * about changes to all but the graph managers. Entries are matched by address and stay in the
 * order they were added. Each list is changed before its signal goes out, so a listener that reads
 * it sees the new state. Adding something twice or removing something not listed does nothing and
 * sends nothing.
 */
#include "engine/graph/SystemManager.h"

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Engine::Graph {
namespace {

// For lists of shared pointers; PositionOf below does the same for lists of Ref.
template <class List, class Item>
auto Position(List& list, const Item& item) {
    return std::ranges::find_if(list, [&](const auto& entry) { return entry.get() == &item; });
}

template <class T>
auto PositionOf(std::vector<Ref<T>>& list, const T& item) {
    return std::ranges::find_if(list, [&](const Ref<T>& entry) { return entry.Get() == &item; });
}

template <class T>
void AddAndTell(std::vector<Ref<T>>& list, T& item, const Signal<T&>& told) {
    if (PositionOf(list, item) != list.end())
        return;
    list.emplace_back(&item);
    told.Emit(item);
}

template <class T>
void RemoveAndTell(std::vector<Ref<T>>& list, T& item, const Signal<T&>& told) {
    const auto place = PositionOf(list, item);
    if (place == list.end())
        return;
    list.erase(place);
    // The item is the caller's object and not the erased entry, so it can still be handed to
    // listeners.
    told.Emit(item);
}

// Nodes and connections ask for the manager every frame, and a search of every scene for it costs more than all
// else that they do; the one found is kept until it goes.
struct KnownManager {
    Ref<SystemManager> manager;
};

} // namespace

Ref<SystemManager> SystemManager::Find() {
    Ref<SystemManager>& known = Service<KnownManager>().manager;
    // Inactive objects are searched too, so a manager on one is found and FindOrCreate does not
    // make a second.
    if (!known)
        known = Scenes::Get<SystemManager>(Inactive::Include);
    return known;
}

SystemManager& SystemManager::FindOrCreate() {
    if (const Ref<SystemManager> found = Find())
        return *found;
    // The kept reference is still empty here; the next Find searches for the new manager and keeps
    // it.
    return SceneObject::Create("Graph System").Add<SystemManager>();
}

void SystemManager::AddNode(NodeElement& node) {
    AddAndTell(_nodes, node, nodeAdded);
}

void SystemManager::RemoveNode(NodeElement& node) {
    RemoveAndTell(_nodes, node, nodeRemoved);
}

void SystemManager::AddConnection(const std::shared_ptr<LinkElement>& connection) {
    if (!connection || Position(_connections, *connection) != _connections.end())
        return;
    _connections.push_back(connection);
    connectionAdded.Emit(*connection);
    // Comes after the signal, so listeners hear of the connection before this layout of its line.
    connection->UpdateLine(false);
}

std::shared_ptr<LinkElement> SystemManager::RemoveConnection(LinkElement& connection) {
    const auto place = Position(_connections, connection);
    if (place == _connections.end())
        return nullptr;
    // Taken before the erase, which may drop the last other owner; the connection then lives
    // through the signal and until the caller lets go of the result.
    std::shared_ptr<LinkElement> kept = *place;
    _connections.erase(place);
    connectionRemoved.Emit(*kept);
    return kept;
}

bool SystemManager::IsConnected(const Port& port) const {
    return std::ranges::any_of(_connections, [&](const auto& connection) { return connection->Touches(port); });
}

// The result is a separate list that shares ownership, so callers can go through it while
// connections are added or removed.
std::vector<std::shared_ptr<LinkElement>> SystemManager::ConnectionsOf(const Port& port) const {
    std::vector<std::shared_ptr<LinkElement>> touching;
    for (const auto& connection : _connections)
        if (connection->Touches(port))
            touching.push_back(connection);
    return touching;
}

// Unlike nodes and connections, graph managers come and go without a notification.
void SystemManager::AddGraphManager(Component& manager) {
    if (PositionOf(_graphManagers, manager) == _graphManagers.end())
        _graphManagers.emplace_back(&manager);
}

void SystemManager::RemoveGraphManager(Component& manager) {
    std::erase_if(_graphManagers, [&](const Ref<Component>& entry) { return entry.Get() == &manager; });
}

bool SystemManager::IsSelected(const GraphElement& element) const {
    return std::ranges::any_of(_selected, [&](const Ref<GraphElement>& entry) { return entry.Get() == &element; });
}

void SystemManager::AddSelected(GraphElement& element) {
    AddAndTell(_selected, element, elementSelected);
}

void SystemManager::RemoveSelected(GraphElement& element) {
    RemoveAndTell(_selected, element, elementUnselected);
}

} // namespace Engine::Graph
