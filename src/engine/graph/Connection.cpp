/*
 * Makes, redraws, selects and removes the links between ports. NewConnection copies a template,
 * turns the ends so that the line runs from an output, and hands the link to the system manager,
 * whose list GetConnection and GetCrossedConnections search. Remove undoes this in turn:
 * selection, list, port icons, label, and last the announcement. Dragging a link removes it and
 * passes the drag to the port that is kept.
 */
#include "engine/graph/Connection.h"

#include "engine/graph/GraphManager.h"
#include "engine/graph/GraphPointer.h"
#include "engine/graph/LineGeometry.h"
#include "engine/graph/LineLabel.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/graph/UiLineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine::Graph {
namespace {

Ref<GraphManager> ManagerOf(const Port& port) {
    return port.Object().GetInParents<GraphManager>();
}

std::string NodeName(const Port& port) {
    const Ref<NodeElement> node = port.Node();
    const auto* component = dynamic_cast<const Component*>(node.Get());
    return component ? component->Object().Name() : "null";
}

/// Whether a line dragged from `from` to `to` must be turned round so that it runs from an output.
bool RunsBackwards(Polarity from, Polarity to) {
    // In to Out and In to All are turned round; Out to In, All to In and Out to Out stay as
    // dragged.
    return (to == Polarity::Out && from != Polarity::Out) || (to == Polarity::All && from == Polarity::In);
}

} // namespace

Connection::Connection() : _sid(NewSid()) {}

std::shared_ptr<Connection> Connection::NewConnection(Port& port0, Port& port1) {
    const Ref<GraphManager> manager = ManagerOf(port0);
    // Without a manager a default Connection serves as the template. The temporary lives until the
    // inner call returns, and that call takes its own clone.
    return NewConnection(port0, port1, manager ? *manager->newConnectionTemplate.Clone() : Connection());
}

std::shared_ptr<Connection> Connection::NewConnection(Port& port0, Port& port1, const Connection& templateConnection) {
    if (const std::shared_ptr<Connection> existing = GetConnection(port0, port1)) {
        const Ref<GraphManager> manager = ManagerOf(port0);
        if (!manager || !manager->replaceConnectionByReverse)
            return existing;
        // The old link leaves before the new one is made, so the pair is never joined twice.
        existing->Remove();
    }
    std::shared_ptr<Connection> connection = templateConnection.Clone();
    const bool backwards = RunsBackwards(port0.polarity, port1.polarity);
    connection->port0 = backwards ? &port1 : &port0;
    connection->port1 = backwards ? &port0 : &port1;
    // Set before AddConnection, because GraphManager::AddLocalConnection ignores a link whose
    // graphManager is not its own.
    connection->graphManager = ManagerOf(*connection->port0);

    SystemManager& system = SystemManager::FindOrCreate();
    system.AddConnection(connection);
    // The line and the ID are ready before connectionCreated goes out, so its listeners get a
    // finished link. The ID names the nodes in the order the caller gave, even when the ends were
    // turned.
    connection->UpdateLine(true);
    connection->_id = "Connection (" + NodeName(port0) + " - " + NodeName(port1) + ")";
    system.connectionCreated.Emit(*connection);
    return connection;
}

std::shared_ptr<Connection> Connection::GetConnection(const Port& port0, const Port& port1) {
    const Ref<SystemManager> system = SystemManager::Find();
    if (!system)
        return nullptr;
    // When both arguments are the same port, any link on that port would pass both Touches tests,
    // so only a link from the port to itself counts.
    for (const auto& link : system->Connections())
        if (link->Touches(port0) && link->Touches(port1) && (&port0 != &port1 || link->port0 == link->port1))
            if (auto connection = std::dynamic_pointer_cast<Connection>(link))
                return connection;
    return nullptr;
}

std::shared_ptr<Connection> Connection::Clone() const {
    std::shared_ptr<Connection> copy = CopyVariables();
    copy->line.color = defaultColor;
    return copy;
}

std::shared_ptr<Connection> Connection::CopyVariables() const {
    auto copy = std::make_shared<Connection>(*this);
    // Sharing the label would let RemoveLabel on one link destroy the label of the other. The new
    // SID keeps the two apart as well, while the ID is copied as it is.
    copy->label = nullptr;
    copy->_sid = NewSid();
    return copy;
}

void Connection::UpdateLine(bool updatePortsIcons) {
    if (!graphManager || !port0 || !port1)
        return;
    const Ref<NodeElement> target = port1->Node();
    const Vec2 end = target ? Vec2(target->LinkLocation()) : Vec2(port1->Position());
    // The end is given twice, and Curve::Make drops the repeat. The control point bends only the
    // Spline and Line styles, since both Z shapes use just the first and last points.
    const Vec2 points[] = {port0->Position(), port0->ControlPoint(), end, end};
    line.points = Curve::Make(curveStyle, points);
    if (label)
        label->PlaceOn(line.points);
    if (updatePortsIcons)
        UpdatePortIcons();
}

std::vector<std::shared_ptr<Connection>> Connection::GetCrossedConnections() const {
    std::vector<std::shared_ptr<Connection>> crossed;
    const Ref<SystemManager> system = SystemManager::Find();
    if (!system)
        return crossed;
    for (const auto& link : system->Connections()) {
        auto other = std::dynamic_pointer_cast<Connection>(link);
        if (!other || other.get() == this)
            continue;
        const bool sharesPort = (port0 && other->Touches(*port0)) || (port1 && other->Touches(*port1));
        // Both lines are compared as UpdateLine last left them, so a port that has moved since
        // then does not count yet.
        if (!sharesPort && LineGeometry::Cross(line.points, other->line.points))
            crossed.push_back(other);
    }
    return crossed;
}

void Connection::SetLabel(const std::string& text) {
    // The label is made on the first call that finds a manager, a label template and a line
    // renderer. Until then the text is dropped, not remembered.
    if (!label && graphManager && graphManager->connectionLabelTemplate && graphManager->lineRenderer) {
        const Ref<SceneObject> made =
            graphManager->connectionLabelTemplate->Instantiate(&graphManager->lineRenderer->Object());
        if (made) {
            label = made->Get<LineLabel>();
            if (!label)
                label = &made->Add<LineLabel>();
            label->graphManager = graphManager;
            label->PlaceOn(line.points);
        }
    }
    if (label)
        label->SetText(text);
}

void Connection::RemoveLabel() {
    if (label)
        label->Object().Destroy();
    label = nullptr;
}

std::string Connection::SID() {
    // An SID set to the empty string is replaced on the next request, and the new one is then
    // kept.
    if (_sid.empty())
        _sid = NewSid();
    return _sid;
}

bool Connection::IsSelected() const {
    const Ref<SystemManager> system = SystemManager::Find();
    return system && system->IsSelected(*this);
}

void Connection::Remove() {
    const std::shared_ptr<LinkElement> keep = weak_from_this().lock(); // lives to the end of this call
    Unselect();
    const Ref<SystemManager> system = SystemManager::Find();
    // The icons are refreshed only after the link has left the system's list. Without a system
    // manager, the icons and the label are still dealt with, but nothing is announced.
    if (system)
        system->RemoveConnection(*this);
    UpdatePortIcons();
    RemoveLabel();
    if (!system)
        return;
    if (system->ClickedElement().Get() == this)
        system->SetClickedElement(nullptr);
    system->connectionDeleted.Emit(*this);
}

void Connection::Select() {
    if (!EnableSelect())
        return;
    line.color = selectedColor;
    SystemManager::FindOrCreate().AddSelected(*this);
}

// With selecting switched off this leaves both the colour and the system's selection as they are.
void Connection::Unselect() {
    if (!EnableSelect())
        return;
    line.color = defaultColor;
    if (const Ref<SystemManager> system = SystemManager::Find())
        system->RemoveSelected(*this);
}

void Connection::OnPointerDown() {
    if (IsSelected())
        Unselect();
    else
        Select();
}

void Connection::OnDrag() {
    // _dragStart lets a drag take the link off only once; OnPointerUp arms it again.
    if (!EnableDrag() || !_dragStart || !port0 || !port1)
        return;
    otherPort = port1;
    _dragStart = false;
    const Ref<GraphPointer> pointer = graphManager ? graphManager->pointer : nullptr;
    const Vec3 at = pointer ? pointer->Position() : Vec3(0);
    // The farther port is kept and the line comes off the nearer one: with the pointer 30 from
    // port0 and 10 from port1, port0 stays. On a tie port1 stays. Without a pointer the distances
    // are measured from the origin.
    if (glm::distance(at, port0->Position()) > glm::distance(at, port1->Position()))
        otherPort = port0;
    const Ref<Port> kept = otherPort;
    // The kept port becomes the clicked element first, so Remove, which clears that element only
    // when it is this link, leaves the drag running.
    if (const Ref<SystemManager> system = SystemManager::Find())
        system->SetClickedElement(kept);
    kept->OnPointerDown();
    kept->OnDrag();
    // Last, since the link may be destroyed when Remove returns; nothing after this may touch its
    // members.
    Remove();
}

void Connection::OnPointerHoverEnter() {
    if (EnableHover())
        line.color = hoverColor;
}

void Connection::OnPointerHoverExit() {
    if (EnableHover())
        line.color = IsSelected() ? selectedColor : defaultColor;
}

void Connection::UpdatePortIcons() const {
    if (port0)
        port0->UpdateIcon();
    if (port1)
        port1->UpdateIcon();
}

} // namespace Engine::Graph
