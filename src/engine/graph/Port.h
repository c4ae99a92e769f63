// One end that lines can be drawn from and to, on a node of a graph. A press on it starts a new line, which the graph's
// pointer offers to connect where it is released. Lines leave it towards its control point. It takes a press a little
// beyond its picture, and swells while the pointer is over it, so that a line is easy to begin and to end on it.
#pragma once

#include "engine/graph/GraphElement.h"
#include "engine/graph/Polarity.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Engine::Graph {

class GraphPointer;
class NodeElement;

class Port : public Component, public GraphElement {
public:
    Port() : GraphElement({.drag = true, .hover = true}) {}

    Polarity polarity = Polarity::All;
    Vec2 controlPoint{0};                    ///< In the port's own space; where a line leaving it bends from.
    std::shared_ptr<Sprite> connectedIcon;   ///< Shown on the port's image while a line touches it, when set.
    std::shared_ptr<Sprite> unconnectedIcon; ///< Shown otherwise, when set.

    /// The node above it, or none.
    Ref<NodeElement> Node() const;
    Vec3 Position() const { return Transform().Position(); }
    Vec3 ControlPoint() const { return Transform().ToWorld(Vec3(controlPoint, 0)); }
    /// Whether a line dragged from `from` may end here.
    bool Accepts(const Port& from) const;

    /// Shows whether any line of the scene touches it.
    void UpdateIcon();

    std::string ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    std::string SID() override;
    void SetSID(std::string sid) override { _sid = std::move(sid); }
    Color ElementColor() override;
    void SetElementColor(Color color) override;
    int Priority() const override { return 2; }
    void Remove() override;
    bool IsHitAt(Vec2 point, float reach) override;
    void OnPointerDown() override;
    void OnDrag() override;
    void OnPointerHoverEnter() override;
    void OnPointerHoverExit() override;

private:
    Ref<GraphPointer> Pointer() const;

    std::string _id = "Port";
    std::string _sid;
    std::optional<Vec3> _scaleAtRest; ///< While hovered.

    REFLECT(Port, (), polarity, controlPoint, connectedIcon, unconnectedIcon);
};

} // namespace Engine::Graph
