/*
 * Turns pointer events on a node into selection, movement and outline changes, and keeps the
 * system manager's lists in step with the node's life. Waking finds the graph manager and the
 * outline, enabling lists the node, and disabling or destroying unselects it and then takes it off
 * the list. A press toggles selection; a drag selects again, moves the node and, if it was the one
 * clicked, takes the other selected nodes along. `_dragStart` ties the events together: a release
 * sets it, and the next drag step measures the offset from the pointer anew.
 */
#include "engine/graph/Node.h"

#include "engine/graph/GraphManager.h"
#include "engine/graph/GraphPointer.h"
#include "engine/graph/OutlineFrame.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Engine::Graph {

std::string Node::SID() {
    if (_sid.empty())
        _sid = NewSid();
    return _sid;
}

Ref<Image> Node::GetImage() {
    // The image found is kept; while there is none, each call searches again.
    if (!_image)
        _image = Object().Get<Image>();
    return _image;
}

Color Node::ElementColor() {
    const Ref<Image> image = GetImage();
    return image ? image->color : Color();
}

void Node::SetElementColor(Color color) {
    if (const Ref<Image> image = GetImage())
        image->color = color;
}

Vec3 Node::Linklocation() const {
    return linkTransform ? linkTransform->Transform().Position() : Transform().Position();
}

void Node::SetLinklocation(Vec3 position) {
    linkTransform->Transform().SetPosition(position);
}

Vec3 Node::Grouplocation() const {
    return groupTransform ? groupTransform->Transform().Position() : Transform().Position();
}

Ref<GraphPointer> Node::Pointer() const {
    return graphManager ? graphManager->pointer : nullptr;
}

// The reach is ignored, so a node is hit only within its own rectangle, unlike a port.
bool Node::IsHitAt(Vec2 point, float /*reach*/) {
    const Ref<UiRect> rect = Object().Get<UiRect>();
    return rect && rect->ContainsWorldPoint(point);
}

bool Node::IsSelected() const {
    const Ref<SystemManager> system = SystemManager::Find();
    return system && system->IsSelected(*this);
}

void Node::UpdateConnectionsLine() {
    const Ref<SystemManager> system = SystemManager::Find();
    if (!system)
        return;
    for (const Ref<Port>& port : ports)
        if (port)
            for (const auto& connection : system->ConnectionsOf(*port))
                connection->UpdateLine(true);
}

void Node::Select() {
    if (!EnableSelect())
        return;
    if (_outline) {
        // Hovering uses the same frame and may have left its own colour on it.
        _outline->color = outlineSelectedColor;
        _outline->SetEnabled(true);
    }
    SystemManager::FindOrCreate().AddSelected(*this);
}

void Node::Unselect() {
    if (!EnableSelect())
        return;
    if (_outline)
        _outline->SetEnabled(false);
    if (const Ref<SystemManager> system = SystemManager::Find())
        system->RemoveSelected(*this);
}

void Node::Remove() {
    Object().Destroy();
}

void Node::OnPointerDown() {
    // A press on a selected node only unselects it; its remembered parent and its place among its
    // siblings stay as they were.
    if (IsSelected()) {
        Unselect();
        return;
    }
    Select();
    _lastParent = Object().Parent();
    // Moves it last among its siblings: of four children, to index 3.
    if (Object().Parent())
        Object().SetSiblingIndex(Object().Parent()->ChildCount() - 1);
}

void Node::OnPointerUp() {
    _dragStart = true;
    const Ref<GraphPointer> pointer = Pointer();
    // Undoes the move under the pointer's drag parent that OnDrag makes.
    if (pointer && pointer->exclusiveOnDrag && _lastParent)
        Object().SetParent(_lastParent.Get());
    UpdateConnectionsLine();
}

void Node::OnDrag() {
    if (!EnableDrag())
        return;
    // The press may just have toggled the selection off. For a node already selected this adds
    // nothing and sends no notification.
    Select();
    const Ref<GraphPointer> pointer = Pointer();
    // Has to come before the exchange below, which clears `_dragStart`.
    if (pointer && pointer->exclusiveOnDrag && _dragStart)
        Object().SetParent(pointer->exclusiveOnDrag.Get());
    if (pointer && !pointer->legacyDrag) {
        // Keeps the grip where the drag began: a node at x 100 with the pointer at 90 stores 10,
        // so it stays at 100 now and goes to 105 when the pointer reaches 95.
        if (std::exchange(_dragStart, false))
            _distanceFromPointer = Transform().Position() - pointer->Position();
        Transform().SetPosition(pointer->Position() + _distanceFromPointer);
    }
    UpdateConnectionsLine();

    const Ref<SystemManager> system = SystemManager::Find();
    // Ends the recursion below: if A was clicked and B is also selected, A calls B's OnDrag, and B
    // stops here because the clicked element is A.
    if (!system || system->ClickedElement().Get() != this)
        return;
    // A copy, since each OnDrag calls Select and its listeners may change the selection during the
    // loop.
    const std::vector<Ref<GraphElement>> selected = system->Selected();
    for (const Ref<GraphElement>& element : selected)
        if (auto* other = dynamic_cast<Node*>(element.Get()); other && other != this)
            other->OnDrag();
}

void Node::OnPointerHoverEnter() {
    if (!EnableHover() || !_outline)
        return;
    _outline->color = outlineHoverColor;
    _outline->SetEnabled(true);
}

void Node::OnPointerHoverExit() {
    if (!EnableHover() || !_outline)
        return;
    // A selected node keeps its frame and only gets its selected colour back.
    if (IsSelected())
        _outline->color = outlineSelectedColor;
    else
        _outline->SetEnabled(false);
}

std::vector<Ref<Node>> Node::GetConnectedNodes() const {
    return ConnectedNodes(std::nullopt);
}

std::vector<Ref<Node>> Node::GetNodesConnectedToPolarity(Polarity polarity) const {
    return ConnectedNodes(polarity);
}

std::vector<Ref<Node>> Node::ConnectedNodes(const std::optional<Polarity>& polarity) const {
    std::vector<Ref<Node>> nodes;
    const Ref<SystemManager> system = SystemManager::Find();
    if (!system)
        return nodes;
    for (const Ref<Port>& port : ports) {
        // Without a polarity every port counts. With one the match is exact: asking for Out passes
        // over ports set to All.
        if (!port || (polarity && port->polarity != *polarity))
            continue;
        for (const auto& connection : system->ConnectionsOf(*port))
            if (const Ref<Port> other = connection->Other(*port))
                nodes.emplace_back(dynamic_cast<Node*>(other->Node().Get()));
    }
    return nodes;
}

void Node::OnWake() {
    // Replaces any serial ID set before waking.
    _sid = NewSid();
    graphManager = Object().GetInParents<GraphManager>();
    _lastParent = Object().Parent();
    OutlineFrame& outline = OutlineFrame::On(Object());
    outline.color = outlineSelectedColor;
    outline.distance = {3, -3};
    outline.SetEnabled(false);
    _outline = &outline;
    if (id.empty())
        id = Object().Name();
}

void Node::OnEnable() {
    // Taken at each enabling, so it is the colour the image has at that moment.
    defaultColor = ElementColor();
    rectTransform = Object().Get<UiRect>();
    SystemManager::FindOrCreate().AddNode(*this);
}

void Node::OnDisable() {
    Leave();
}

void Node::OnDestroy() {
    Leave();
    // Only destruction clears this; a node that is merely disabled stays the clicked element.
    if (const Ref<SystemManager> system = SystemManager::Find(); system && system->ClickedElement().Get() == this)
        system->SetClickedElement(nullptr);
}

// Unselects first, so listeners hear of that before the node's removal. A second run, as when
// destruction follows disabling, finds nothing listed and sends nothing. It uses Find, so that
// leaving never creates a manager.
void Node::Leave() {
    Unselect();
    if (const Ref<SystemManager> system = SystemManager::Find())
        system->RemoveNode(*this);
}

} // namespace Engine::Graph
