// A link between two ports of a graph, drawn as a line from the output port along its control point to the input
// port's node. The system manager owns each one on a graph, through a shared pointer; a graph's template is a plain
// copy that is never on it. New links are made only by NewConnection, which announces them.
#pragma once

#include "engine/graph/Curve.h"
#include "engine/graph/LinkElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Graph {

class GraphManager;
class LineLabel;

class Connection : public LinkElement {
public:
    Connection();

    Ref<GraphManager> graphManager;
    Color selectedColor{1, 0.58f, 0.04f, 1};
    Color hoverColor{1, 0.81f, 0.3f, 1};
    Color defaultColor{0.98f, 0.94f, 0.84f, 1};
    CurveStyle curveStyle = CurveStyle::Soft_Z_Shape;
    Ref<LineLabel> label;
    Ref<Port> otherPort; ///< The end kept when the line is dragged off a port.

    /// With a copy of the first port's graph's template.
    static std::shared_ptr<Connection> NewConnection(Port& port0, Port& port1);
    /// Gives the link that joins the two already, unless its graph replaces such links, and otherwise a new one.
    static std::shared_ptr<Connection> NewConnection(Port& port0, Port& port1, const Connection& templateConnection);
    /// The first link of the scene between the two, either way round, or none.
    static std::shared_ptr<Connection> GetConnection(const Port& port0, const Port& port1);

    /// A copy without the label, in its default colour.
    std::shared_ptr<Connection> Clone() const;
    /// A copy without the label.
    std::shared_ptr<Connection> CopyVariables() const;

    void UpdateLine(bool updatePortsIcons) override;
    /// Every other link of the scene whose line crosses this one, leaving out those that share a port with it.
    std::vector<std::shared_ptr<Connection>> GetCrossedConnections() const;
    void SetLabel(const std::string& text);
    void RemoveLabel();

    std::string ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    std::string SID() override;
    void SetSID(std::string sid) override { _sid = std::move(sid); }
    Color ElementColor() override { return line.color; }
    void SetElementColor(Color color) override { line.color = color; }

    bool IsSelected() const;

    void Remove() override;
    void Select() override;
    void Unselect() override;
    void OnPointerDown() override;
    void OnPointerUp() override { _dragStart = true; }
    void OnDrag() override;
    void OnPointerHoverEnter() override;
    void OnPointerHoverExit() override;

private:
    void UpdatePortIcons() const;

    std::string _id = "Connection";
    std::string _sid;
    bool _dragStart = true;

    REFLECT(Connection, (), selectedColor, hoverColor, defaultColor, curveStyle, line);
};

} // namespace Engine::Graph
