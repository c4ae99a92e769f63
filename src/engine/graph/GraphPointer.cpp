/*
 * Converts screen pointer events to canvas points and passes them through Hover, Press, Drag and
 * Release, which find the element under the point and call its handlers. Press reports the hit to
 * the system manager as the clicked element, and the later drag steps and the release act on that
 * element, not on whatever the pointer has since reached. A line in progress is held in
 * `_lineFrom` and `_isDrawingLine`: BeginLine remembers the port, DragLine makes the ghost
 * visible, and FinishLine or DropLine ends it. After a node drag, Release also moves the dragged
 * nodes to free spots.
 */
#include "engine/graph/GraphPointer.h"

#include "engine/core/Input.h"
#include "engine/graph/FreeSpot.h"
#include "engine/graph/LinkElement.h"
#include "engine/graph/NodeElement.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/graph/UiLineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <ranges>

namespace Engine::Graph {
namespace {

constexpr float kNodeGap = 16; ///< Canvas units kept between a settled node and its neighbours.
constexpr float kBoundless = 1e6f;

// Narrows the system manager's lists to what is enabled, active and under the given root, so a
// hidden element is neither hit nor an obstacle.
bool IsOn(const Component& component, const SceneObject& root) {
    return component.IsEnabled() && component.Object().IsActive() && component.Object().IsWithin(root);
}

// Null when the node is no component or its object has no rectangle, so callers must check.
Ref<UiRect> RectOf(const NodeElement& node) {
    const auto* component = dynamic_cast<const Component*>(&node);
    return component ? component->Object().Get<UiRect>() : nullptr;
}

/// Where a dropped node may come to rest: on what it lies on, and where it can be seen and hit.
Rect RestingArea(const UiRect& node) {
    const SceneObject* parent = node.Object().Parent();
    const Ref<UiRect> under = parent ? parent->Get<UiRect>() : nullptr;
    // A parent without a rectangle sets no limit of its own, so a huge box around the node stands
    // in until a clipping ancestor narrows it.
    Rect area = under ? under->WorldBounds() : Rect::Around(node.WorldBounds().Center(), Vec2(kBoundless));
    for (const SceneObject* above = parent; above; above = above->Parent())
        if (const Ref<UiRect> clipping = above->Get<UiRect>(); clipping && clipping->clip) {
            const Rect seen = clipping->WorldBounds();
            // Keeps the overlap: on one axis, 0 to 100 clipped by 40 to 160 becomes 40 to 100.
            area = {glm::max(area.min, seen.min), glm::min(area.max, seen.max)};
        }
    return area;
}

/// Keeps the first of the highest priority, so that of equals the first listed wins.
void Consider(Ref<GraphElement>& best, GraphElement& candidate) {
    if (!best || candidate.Priority() > best->Priority())
        best = &candidate;
}

} // namespace

bool GraphPointer::AuxiliaryHeld() {
    return Input::IsHeld(Key::Shift);
}

bool GraphPointer::IsHeld() const {
    // The button is asked as well: a press whose release never reached the graph, put away meanwhile, holds nothing.
    return _isPressed && Input::IsHeld(Key::MouseLeft);
}

Ref<GraphElement> GraphPointer::ElementAt(Vec2 point) const {
    const Ref<SystemManager> system = SystemManager::Find();
    if (!system)
        return nullptr;
    Ref<GraphElement> best;
    // Of two overlapping nodes, the one shown later wins.
    for (const Ref<NodeElement>& node : std::views::reverse(system->Nodes())) {
        const auto* component = dynamic_cast<const Component*>(node.Get());
        if (!component || !IsOn(*component, Object()))
            continue;
        // Ports are considered before their own node, so at equal priority the port wins.
        for (const Ref<Port>& port : node->Ports())
            if (port && IsOn(*port, Object()) && port->IsHitAt(point, detectionDistance))
                Consider(best, *port);
        if (node->IsHitAt(point, detectionDistance))
            Consider(best, *node);
    }
    for (const auto& connection : system->Connections()) {
        // A connection belongs to this graph by its `port0` alone. Considered after the nodes, it
        // wins only when nothing was hit or its priority is higher.
        const bool ours = connection->port0 && connection->port0->Object().IsWithin(Object());
        if (ours && connection->IsHitAt(point, detectionDistance))
            Consider(best, *connection);
    }
    return best;
}

void GraphPointer::Hover(Vec2 point) {
    _position = point;
    if (customPointer)
        customPointer->Transform().SetPosition(point);
    const Ref<GraphElement> now = ElementAt(point);
    if (now == _hovered)
        return;
    // The new element is stored before the exit handler runs, so Hovered() already gives the new
    // one there. Staying on one element calls neither handler.
    if (const Ref<GraphElement> before = std::exchange(_hovered, now); before && before->EnableHover())
        before->OnPointerHoverExit();
    if (now && now->EnableHover())
        now->OnPointerHoverEnter();
}

void GraphPointer::Press(Vec2 point) {
    Hover(point);
    _isPressed = true;
    _isFirstDragStep = true;
    _hasDraggedNode = false;
    _pressedAt = point;
    const Ref<GraphElement> hit = ElementAt(point);
    const Ref<SystemManager> system = SystemManager::Find();
    // Pressing an element that is already selected leaves the selection alone, so a group can be
    // dragged by one of its members.
    if (!AuxiliaryHeld() && (!hit || !system || !system->IsSelected(*hit)))
        pressedOutsideSelection.Emit();
    // A miss is passed on as null too, so that the element of an earlier press is not the one
    // dragged next.
    if (system)
        system->SetClickedElement(hit);
    if (hit && !hit->DisableClick())
        hit->OnPointerDown();
}

// A press at (10, 10) followed by a first drag event at (30, 10) steps twice, with Position() at
// (10, 10) and then at (30, 10). Later events step once.
void GraphPointer::Drag(Vec2 point) {
    const Ref<SystemManager> system = SystemManager::Find();
    // The first step is taken where the press was, so that what is dragged keeps its grip on the pointer.
    if (std::exchange(_isFirstDragStep, false))
        StepDrag(system, _pressedAt);
    Hover(point);
    StepDrag(system, point);
}

void GraphPointer::StepDrag(const Ref<SystemManager>& system, Vec2 point) {
    // OnDrag takes no point, so the position must be current before the call for an element that
    // reads it through Position().
    _position = point;
    const Ref<GraphElement> clicked = system ? system->ClickedElement() : nullptr;
    if (clicked && clicked->EnableDrag()) {
        clicked->OnDrag();
        // Once set, this holds for the rest of the press, and Release uses it to decide whether
        // nodes need settling.
        _hasDraggedNode = _hasDraggedNode || dynamic_cast<NodeElement*>(clicked.Get()) != nullptr;
    }
}

void GraphPointer::Release(Vec2 point) {
    Hover(point);
    _isPressed = false;
    // The line ends before the clicked element hears of the release, so LineStart() is already
    // none in its OnPointerUp.
    FinishLine();
    const Ref<SystemManager> system = SystemManager::Find();
    if (const Ref<GraphElement> clicked = system ? system->ClickedElement() : nullptr;
        clicked && !clicked->DisableClick())
        clicked->OnPointerUp();
    if (system && std::exchange(_hasDraggedNode, false))
        SettleDraggedNodes(*system);
}

void GraphPointer::SettleDraggedNodes(SystemManager& system) {
    // The node pressed went with the pointer, and the other selected ones with it.
    std::vector<Ref<NodeElement>> dragged;
    if (auto* clicked = dynamic_cast<NodeElement*>(system.ClickedElement().Get()))
        dragged.emplace_back(clicked);
    // The search keeps the pressed node from being listed twice when it is also selected.
    for (const Ref<GraphElement>& element : system.Selected())
        if (auto* node = dynamic_cast<NodeElement*>(element.Get());
            node && node->EnableDrag() && std::ranges::find(dragged, Ref<NodeElement>(node)) == dragged.end())
            dragged.emplace_back(node);
    const std::vector<Ref<NodeElement>> onGraph = NodesOnGraph(system);
    for (const Ref<NodeElement>& node : dragged) {
        const Ref<UiRect> rect = node ? RectOf(*node) : nullptr;
        if (!rect)
            continue;
        // Bounds are read afresh for each node, so a later one also keeps clear of where earlier
        // ones were just moved. Dragged nodes count as obstacles to each other.
        std::vector<Rect> others;
        for (const Ref<NodeElement>& other : onGraph)
            if (other != node)
                if (const Ref<UiRect> otherRect = RectOf(*other))
                    others.push_back(otherRect->WorldBounds());
        const Rect bounds = rect->WorldBounds();
        const std::optional<Vec2> offset = ClearingOffset(bounds, others, RestingArea(*rect), kNodeGap);
        // With no offset, or a zero one, the node stays where it was dropped and its lines need no
        // new layout.
        if (!offset || *offset == Vec2(0))
            continue;
        rect->Transform().SetPosition(rect->Transform().Position() + Vec3(*offset, 0));
        // Moving a node changes where its lines run but not what is connected, hence no refresh of
        // the port icons.
        for (const auto& connection : system.Connections())
            if (std::ranges::any_of(node->Ports(),
                                    [&](const Ref<Port>& port) { return port && connection->Touches(*port); }))
                connection->UpdateLine(false);
    }
}

std::vector<Ref<NodeElement>> GraphPointer::NodesOnGraph(SystemManager& system) const {
    std::vector<Ref<NodeElement>> nodes;
    for (const Ref<NodeElement>& node : system.Nodes())
        if (const auto* component = dynamic_cast<const Component*>(node.Get()); component && IsOn(*component, Object()))
            nodes.push_back(node);
    return nodes;
}

// The line stays hidden until DragLine, so a press released without a drag step connects nothing.
void GraphPointer::BeginLine(Port& from) {
    _lineFrom = &from;
    _isDrawingLine = false;
}

void GraphPointer::DragLine() {
    _isDrawingLine = _lineFrom.Get() != nullptr;
}

void GraphPointer::DropLine() {
    _lineFrom = nullptr;
    _isDrawingLine = false;
}

void GraphPointer::SetLineRenderer(Ref<UiLineRenderer> renderer) {
    // The old renderer must be let go first, or it would go on drawing the ghost at each rebuild.
    if (lineRenderer)
        lineRenderer->rebuilding.Disconnect(*this);
    lineRenderer = renderer;
    // When this component is not live yet, OnEnable makes the connection instead.
    if (lineRenderer && IsLive())
        lineRenderer->rebuilding.Connect(*this, &GraphPointer::DrawGhost);
}

void GraphPointer::OnEnable() {
    if (lineRenderer) {
        // SetLineRenderer may have connected already, so disconnecting first leaves a single
        // connection however often this runs.
        lineRenderer->rebuilding.Disconnect(*this);
        lineRenderer->rebuilding.Connect(*this, &GraphPointer::DrawGhost);
    }
}

void GraphPointer::OnFrame() {
    // During a press, Drag and Release do the hovering. Otherwise it is polled each frame, which
    // also notices elements that move under a still pointer.
    if (_isPressed)
        return;
    if (const std::optional<Vec2> point = FromScreen(Input::Pointer()))
        Hover(*point);
}

void GraphPointer::OnPointerDown(const PointerEvent& event) {
    if (const std::optional<Vec2> point = FromScreen(event.position))
        Press(*point);
}

void GraphPointer::OnPointerUp(const PointerEvent& event) {
    // A press cut short, by a lost focus or by a panel that opened over the graph, lets go of the line being drawn
    // wherever the pointer was: it connects nothing.
    if (event.isInterrupted)
        DropLine();
    // A release must end the press even when its point cannot be mapped to the canvas, so the last
    // known position stands in. Presses and drags without a point are simply ignored.
    Release(FromScreen(event.position).value_or(_position));
}

void GraphPointer::OnDrag(const PointerEvent& event) {
    if (const std::optional<Vec2> point = FromScreen(event.position))
        Drag(*point);
}

std::optional<Vec2> GraphPointer::FromScreen(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    return canvas ? canvas->FromScreen(screenPoint) : std::nullopt;
}

void GraphPointer::DrawGhost(UiLineRenderer& renderer) const {
    if (!_lineFrom || !_isDrawingLine)
        return;
    // There is no port at the far end to supply a control point, so the pointer position serves as
    // both end and control point.
    const Vec2 points[] = {_lineFrom->Position(), _lineFrom->ControlPoint(), _position, _position};
    // Works on a copy, so the configured look keeps its own points.
    LineGraphic ghost = ghostLine;
    ghost.points = Curve::Make(ghostStyle, points);
    renderer.Draw(ghost);
}

void GraphPointer::FinishLine() {
    // Both fields are cleared before the search, so a handler of `connectRequested` finds no line
    // in progress and a failed search leaves none behind.
    const Ref<Port> from = std::exchange(_lineFrom, nullptr);
    if (!from || !std::exchange(_isDrawingLine, false))
        return;
    const Ref<SystemManager> system = SystemManager::Find();
    if (!system)
        return;
    // Unlike ElementAt, this takes the first port in listed order that is within reach and accepts
    // the line. A port that refuses is passed over for the next, and one release makes at most one
    // request.
    for (const Ref<NodeElement>& node : system->Nodes()) {
        const auto* component = dynamic_cast<const Component*>(node.Get());
        if (!component || !IsOn(*component, Object()))
            continue;
        for (const Ref<Port>& port : node->Ports())
            if (port && IsOn(*port, Object()) && port->IsHitAt(_position, detectionDistance) && port->Accepts(*from)) {
                connectRequested.Emit(*from, *port);
                return;
            }
    }
}

} // namespace Engine::Graph
