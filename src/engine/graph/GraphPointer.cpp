#include "engine/graph/GraphPointer.h"

#include "engine/core/Input.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/graph/UiLineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <ranges>

namespace Engine::Graph {
namespace {

bool IsOn(const Component& component, const SceneObject& root) {
    return component.IsEnabled() && component.Object().IsActive() && component.Object().IsWithin(root);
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
        for (const Ref<Port>& port : node->Ports())
            if (port && IsOn(*port, Object()) && port->IsHitAt(point, detectionDistance))
                Consider(best, *port);
        if (node->IsHitAt(point, detectionDistance))
            Consider(best, *node);
    }
    for (const auto& connection : system->Connections()) {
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
    if (const Ref<GraphElement> before = std::exchange(_hovered, now); before && before->EnableHover())
        before->OnPointerHoverExit();
    if (now && now->EnableHover())
        now->OnPointerHoverEnter();
}

void GraphPointer::Press(Vec2 point) {
    Hover(point);
    _isPressed = true;
    _isFirstDragStep = true;
    _pressedAt = point;
    const Ref<GraphElement> hit = ElementAt(point);
    const Ref<SystemManager> system = SystemManager::Find();
    if (!AuxiliaryHeld() && (!hit || !system || !system->IsSelected(*hit)))
        pressedOutsideSelection.Emit();
    if (system)
        system->SetClickedElement(hit);
    if (hit && !hit->DisableClick())
        hit->OnPointerDown();
}

void GraphPointer::Drag(Vec2 point) {
    const Ref<SystemManager> system = SystemManager::Find();
    // The first step is taken where the press was, so that what is dragged keeps its grip on the pointer.
    if (std::exchange(_isFirstDragStep, false))
        StepDrag(system, _pressedAt);
    Hover(point);
    StepDrag(system, point);
}

void GraphPointer::StepDrag(const Ref<SystemManager>& system, Vec2 point) {
    _position = point;
    const Ref<GraphElement> clicked = system ? system->ClickedElement() : nullptr;
    if (clicked && clicked->EnableDrag())
        clicked->OnDrag();
}

void GraphPointer::Release(Vec2 point) {
    Hover(point);
    _isPressed = false;
    FinishLine();
    const Ref<SystemManager> system = SystemManager::Find();
    if (const Ref<GraphElement> clicked = system ? system->ClickedElement() : nullptr;
        clicked && !clicked->DisableClick())
        clicked->OnPointerUp();
}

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
    if (lineRenderer)
        lineRenderer->rebuilding.Disconnect(*this);
    lineRenderer = renderer;
    if (lineRenderer && IsLive())
        lineRenderer->rebuilding.Connect(*this, &GraphPointer::DrawGhost);
}

void GraphPointer::OnEnable() {
    if (lineRenderer) {
        lineRenderer->rebuilding.Disconnect(*this);
        lineRenderer->rebuilding.Connect(*this, &GraphPointer::DrawGhost);
    }
}

void GraphPointer::OnFrame() {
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
    const Vec2 points[] = {_lineFrom->Position(), _lineFrom->ControlPoint(), _position, _position};
    LineGraphic ghost = ghostLine;
    ghost.points = Curve::Make(ghostStyle, points);
    renderer.Draw(ghost);
}

void GraphPointer::FinishLine() {
    const Ref<Port> from = std::exchange(_lineFrom, nullptr);
    if (!from || !std::exchange(_isDrawingLine, false))
        return;
    const Ref<SystemManager> system = SystemManager::Find();
    if (!system)
        return;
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
