// The pointer of a graph: it stands on the graph's root object, takes the pointer events that reach it and hands them
// to the element under the pointer (a port before a node before a connection). A press on a port starts a new line,
// shown as a ghost on the line renderer, which on release is offered to `connectRequested` with the port it was
// released on, when that port takes it. Shift is the auxiliary key, which adds to a selection instead of replacing it.
// A node dragged and let go of over another moves to the nearest place beside it, so that no card hides another.
#pragma once

#include "engine/core/Signal.h"
#include "engine/graph/Curve.h"
#include "engine/graph/LineGraphic.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <optional>

namespace Engine {
class UiRect;
}

namespace Engine::Graph {

class GraphElement;
class NodeElement;
class UiLineRenderer;
class Port;
class SystemManager;

class GraphPointer : public Component, public PointerHandler {
public:
    Ref<UiRect> customPointer;        ///< Follows the pointer when set.
    Ref<SceneObject> exclusiveOnDrag; ///< Where a dragged node goes while it is dragged, when set.
    bool legacyDrag = false;          ///< A dragged node leaves moving itself to whoever moves the pointer.
    float detectionDistance = 15;     ///< How near a line a press must be to hit it, in canvas units.
    Ref<UiLineRenderer> lineRenderer; ///< Draws the ghost line; see SetLineRenderer.
    LineGraphic ghostLine;            ///< The look of a line being drawn; its points are the pointer's.
    CurveStyle ghostStyle = CurveStyle::Soft_Z_Shape;

    /// From the port pressed to the port released on.
    Signal<Port&, Port&> connectRequested;
    /// A press on nothing, or on an element not selected, without the auxiliary key.
    Signal<> pressedOutsideSelection;

    static bool AuxiliaryHeld();

    /// Draws the ghost on another renderer from now on.
    void SetLineRenderer(Ref<UiLineRenderer> renderer);

    /// In the canvas's space.
    Vec3 Position() const { return Vec3(_position, 0); }
    /// The element that a press at that point would land on, or none.
    Ref<GraphElement> ElementAt(Vec2 point) const;
    Ref<GraphElement> Hovered() const { return _hovered; }
    /// The port that the line being drawn leaves, or none.
    Ref<Port> LineStart() const { return _isDrawingLine ? _lineFrom : nullptr; }
    /// A press went down on the graph and the button is still down: a node may be dragged or a line drawn.
    bool IsHeld() const;

    // What the pointer does, at points in the canvas's space; the events of the screen arrive here too.
    void Hover(Vec2 point);
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(Vec2 point);

    /// Called by a port that was pressed or handed the press; the line shows from the first drag step on.
    void BeginLine(Port& from);
    void DragLine();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& event) override;

    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    void DrawGhost(UiLineRenderer& renderer) const;
    void FinishLine();
    /// Forgets the line being drawn, so that the release connects nothing.
    void DropLine();
    void StepDrag(const Ref<SystemManager>& system, Vec2 point);
    /// Moves each node that the drag carried clear of the others, and lays their lines out again.
    void SettleDraggedNodes(SystemManager& system);
    std::vector<Ref<NodeElement>> NodesOnGraph(SystemManager& system) const;

    Vec2 _position{0};
    Ref<GraphElement> _hovered;
    Ref<Port> _lineFrom;
    bool _isDrawingLine = false;
    bool _isPressed = false;
    bool _isFirstDragStep = false;
    bool _hasDraggedNode = false;
    Vec2 _pressedAt{0};

    REFLECT(GraphPointer, (), customPointer, exclusiveOnDrag, legacyDrag, detectionDistance, lineRenderer, ghostLine,
            ghostStyle);
};

} // namespace Engine::Graph
