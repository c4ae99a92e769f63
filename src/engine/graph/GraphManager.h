// The graph on one canvas: the component on the graph's canvas object. It keeps the nodes and connections that are its
// own (`localNodes`, `localConnections`) in step with the system manager's notifications, draws their lines, turns a
// line dragged from port to port into a new connection, and announces each connection it takes in.
#pragma once

#include "engine/core/Signal.h"
#include "engine/graph/Connection.h"
#include "engine/graph/LineGraphic.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class Template;
class UiRect;
} // namespace Engine

namespace Engine::Graph {

class GraphElement;
class GraphPointer;
class UiLineRenderer;
class LinkElement;
class Node;
class NodeElement;

enum class CanvasRenderMode : std::int32_t { ScreenOverlay = 0, ScreenCamera = 1, World = 2 };

class GraphManager : public Component {
public:
    using ConnectionAddedEventHandler = std::shared_ptr<Connection>;

    Ref<Camera> mainCamera;           ///< The main camera when unset.
    Ref<UiLineRenderer> lineRenderer; ///< Found or made below when unset.
    Ref<UiRect> contentPanel;         ///< Where new nodes go.
    std::vector<Ref<Node>> localNodes;
    std::vector<std::shared_ptr<Connection>> localConnections;
    Ref<GraphPointer> pointer;                         ///< On the same object; added when missing.
    LineGraphic ghostConnectionLine;                   ///< The look of a line being drawn.
    Connection newConnectionTemplate;                  ///< Each new link is a copy of it.
    std::shared_ptr<Template> connectionLabelTemplate; ///< Must carry a text; a label is put on it.
    bool replaceConnectionByReverse = false;
    float connectionDetectionDistance = 15;
    /// Each connection taken into `localConnections`, as it is taken in.
    Signal<ConnectionAddedEventHandler> OnConnectionAdded;

    /// The canvas that the graph stands on: its own object's, or the nearest above.
    Ref<Canvas> GetCanvas();
    Ref<UiRect> CanvasRectTransform();
    CanvasRenderMode GetCanvasRenderMode();

    void AddLocalNode(NodeElement& element);
    void RemoveLocalNode(NodeElement& element);
    void UpdateLocalNodes();
    void AddLocalConnection(LinkElement& element);
    void RemoveLocalConnection(LinkElement& element);
    void UpdateLocalConnections();

    /// Makes one from the template under the content panel, at that position.
    Ref<Node> InstantiateNode(const Template& nodeTemplate, Vec3 position);
    /// Unless the auxiliary key is held.
    void UnselectAllElements();
    void RemoveUIElement();
    void DrawConnections(UiLineRenderer& renderer);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Connect(Port& from, Port& to);
    void ForEachSelectedLastFirst(void (GraphElement::*action)());
    void FindLineRenderer();

    Ref<Canvas> _canvas;
    Ref<UiRect> _canvasRectTransform;

    REFLECT(GraphManager, (), mainCamera, lineRenderer, contentPanel, ghostConnectionLine, newConnectionTemplate,
            connectionLabelTemplate, replaceConnectionByReverse, connectionDetectionDistance);
};

} // namespace Engine::Graph
