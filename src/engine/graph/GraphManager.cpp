/*
 * Ties one graph to the scene-wide system manager. It keeps the nodes and links that name this
 * graph as their own, filled by full updates at wake and start and by the system's signals while
 * enabled. Its pointer asks it for new links and for clearing the selection, and its line renderer
 * asks it to draw the links. OnWake must come before OnEnable, which uses the pointer without
 * checking it.
 */
#include "engine/graph/GraphManager.h"

#include "engine/assets/Assets.h"
#include "engine/graph/GraphPointer.h"
#include "engine/graph/Node.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/graph/UiLineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <ranges>

namespace Engine::Graph {
namespace {

constexpr std::string_view kLabelTemplate = "Connection Label Template";
constexpr Vec3 kMadeAt{200, 100, 0};

} // namespace

Ref<Canvas> GraphManager::GetCanvas() {
    // Looked up again on each call until one is found, then kept.
    if (!_canvas)
        _canvas = Object().GetInParents<Canvas>(); // the graph may stand on a scrolled part of its canvas
    return _canvas;
}

Ref<UiRect> GraphManager::CanvasRectTransform() {
    if (!_canvasRectTransform && GetCanvas())
        _canvasRectTransform = GetCanvas()->Object().Get<UiRect>();
    return _canvasRectTransform;
}

CanvasRenderMode GraphManager::GetCanvasRenderMode() {
    const Ref<Canvas> canvas = GetCanvas();
    // A graph without a canvas counts as a screen overlay.
    return canvas && canvas->space == DrawSpace::World ? CanvasRenderMode::World : CanvasRenderMode::ScreenOverlay;
}

void GraphManager::AddLocalNode(NodeElement& element) {
    auto* node = dynamic_cast<Node*>(&element);
    // The system's signals carry the nodes of all graphs, so those of others are turned away here,
    // as are nodes already listed.
    if (!node || node->graphManager.Get() != this || std::ranges::find(localNodes, Ref<Node>(node)) != localNodes.end())
        return;
    localNodes.emplace_back(node);
}

void GraphManager::RemoveLocalNode(NodeElement& element) {
    auto* node = dynamic_cast<Node*>(&element);
    if (node && node->graphManager.Get() == this)
        std::erase(localNodes, Ref<Node>(node));
}

// Starts from an empty list, so nodes that have gone or changed graph drop out. It walks a copy of
// the system's list, which keeps the loop valid if that list changes meanwhile.
void GraphManager::UpdateLocalNodes() {
    localNodes.clear();
    if (const Ref<SystemManager> system = SystemManager::Find())
        for (const Ref<NodeElement>& node : std::vector(system->Nodes()))
            if (node)
                AddLocalNode(*node);
}

void GraphManager::AddLocalConnection(LinkElement& element) {
    auto* connection = dynamic_cast<Connection*>(&element);
    if (!connection || connection->graphManager.Get() != this)
        return;
    // A link already listed is not announced a second time.
    if (std::ranges::any_of(localConnections, [&](const auto& listed) { return listed.get() == connection; }))
        return;
    // The link must already be held by a shared pointer, or shared_from_this throws. The list then
    // shares ownership, so a link lives at least as long as it is listed.
    const std::shared_ptr<Connection> shared = std::static_pointer_cast<Connection>(connection->shared_from_this());
    localConnections.push_back(shared);
    OnConnectionAdded.Emit(shared);
}

void GraphManager::RemoveLocalConnection(LinkElement& element) {
    auto* connection = dynamic_cast<Connection*>(&element);
    if (connection && connection->graphManager.Get() == this)
        std::erase_if(localConnections, [&](const auto& listed) { return listed.get() == connection; });
}

// Because the list is emptied first, OnConnectionAdded goes out again for each link of this graph
// on every call, so its listeners must bear repeats. Those listeners may also change the system's
// links, hence the copy in the loop.
void GraphManager::UpdateLocalConnections() {
    localConnections.clear();
    if (const Ref<SystemManager> system = SystemManager::Find())
        for (const auto& connection : std::vector(system->Connections()))
            AddLocalConnection(*connection);
}

Ref<Node> GraphManager::InstantiateNode(const Template& nodeTemplate, Vec3 position) {
    SceneObject* parent = contentPanel ? &contentPanel->Object() : &Object();
    // The node gets a fixed place while it is being made; its real place follows below, once it is
    // known to exist.
    const Ref<SceneObject> made =
        nodeTemplate.Instantiate(parent, [](SceneObject& object) { object.Transform().SetPosition(kMadeAt); });
    if (!made)
        return nullptr;
    if (GetCanvasRenderMode() == CanvasRenderMode::ScreenOverlay) {
        made->Transform().SetPosition(position);
    } else {
        // In a world canvas the position is local to the parent, moved by one unit each way and
        // flattened: (10, 20, 5) becomes (11, 21, 0). The angles are cleared so that the node lies
        // level with its parent.
        made->Transform().SetLocalPosition(Vec3(position.x + 1, position.y + 1, 0));
        made->Transform().SetLocalAngles(Vec3(0));
    }
    return made->Get<Node>();
}

void GraphManager::UnselectAllElements() {
    // While the auxiliary input is held the selection stays, so a press outside it does not undo
    // it.
    if (!GraphPointer::AuxiliaryHeld())
        ForEachSelectedLastFirst(&GraphElement::Unselect);
}

void GraphManager::RemoveUIElement() {
    ForEachSelectedLastFirst(&GraphElement::Remove);
}

// Runs a member function on each selected element, from the last to the first. The call is
// virtual, so nodes, ports and links each do their own Unselect or Remove.
void GraphManager::ForEachSelectedLastFirst(void (GraphElement::*action)()) {
    const Ref<SystemManager> system = SystemManager::Find();
    if (!system)
        return;
    const std::vector<Ref<GraphElement>> selected = system->Selected(); // the actions change the selection
    // An earlier action may have destroyed an element further on, so each reference is checked
    // just before its turn.
    for (const Ref<GraphElement>& element : std::views::reverse(selected))
        if (element)
            ((*element).*action)();
}

void GraphManager::DrawConnections(UiLineRenderer& renderer) {
    for (const auto& connection : localConnections) {
        // The false leaves the port icons alone, since a redraw does not change what is connected.
        connection->UpdateLine(false); // the ports may have moved with what holds them, as when the graph scrolls
        renderer.Draw(connection->line);
    }
}

void GraphManager::OnWake() {
    if (!mainCamera)
        mainCamera = Camera::Main();
    if (!connectionLabelTemplate)
        connectionLabelTemplate = Assets::Find<Template>(kLabelTemplate);
    GetCanvas();
    CanvasRectTransform();
    // An existing pointer is reused and otherwise one is added, so there is one by the time
    // OnEnable runs. Its settings are handed over here only; a later change of the template's
    // curve style does not reach the ghost line.
    pointer = Object().Get<GraphPointer>();
    if (!pointer)
        pointer = &Object().Add<GraphPointer>();
    pointer->detectionDistance = connectionDetectionDistance;
    pointer->ghostLine = ghostConnectionLine;
    pointer->ghostStyle = newConnectionTemplate.curveStyle;
    UpdateLocalNodes();
    UpdateLocalConnections();
}

// The line renderer has to be found first, as both the pointer and the drawing signal need it.
// Each connection made here has its counterpart in OnDisable, and a new one needs the same, or its
// handler would still be called while the graph is disabled.
void GraphManager::OnEnable() {
    SystemManager& system = SystemManager::FindOrCreate();
    FindLineRenderer();
    pointer->SetLineRenderer(lineRenderer);
    pointer->SetEnabled(true);
    lineRenderer->rebuilding.Connect(*this, &GraphManager::DrawConnections);
    system.AddGraphManager(*this);
    system.nodeAdded.Connect(*this, &GraphManager::AddLocalNode);
    system.nodeRemoved.Connect(*this, &GraphManager::RemoveLocalNode);
    system.connectionAdded.Connect(*this, &GraphManager::AddLocalConnection);
    system.connectionRemoved.Connect(*this, &GraphManager::RemoveLocalConnection);
    pointer->connectRequested.Connect(*this, &GraphManager::Connect);
    pointer->pressedOutsideSelection.Connect(*this, &GraphManager::UnselectAllElements);
}

void GraphManager::OnStart() {
    // Updated again because nodes and links that joined the system after OnWake but before
    // OnEnable connected the signals were not reported to this graph.
    UpdateLocalNodes();
    UpdateLocalConnections();
}

void GraphManager::OnDisable() {
    // The pointer, the renderer and the system are each checked, since any of them may be gone by
    // now.
    if (pointer) {
        pointer->SetEnabled(false);
        pointer->connectRequested.Disconnect(*this);
        pointer->pressedOutsideSelection.Disconnect(*this);
    }
    if (lineRenderer)
        lineRenderer->rebuilding.Disconnect(*this);
    // Find and not FindOrCreate, so that disabling a graph never makes a new system manager.
    if (const Ref<SystemManager> system = SystemManager::Find()) {
        system->RemoveGraphManager(*this);
        system->nodeAdded.Disconnect(*this);
        system->nodeRemoved.Disconnect(*this);
        system->connectionAdded.Disconnect(*this);
        system->connectionRemoved.Disconnect(*this);
    }
}

void GraphManager::Connect(Port& from, Port& to) {
    // The returned pointer can be dropped because the system manager keeps the link.
    Connection::NewConnection(from, to);
}

void GraphManager::FindLineRenderer() {
    if (lineRenderer)
        return;
    // Inactive children count too, so a renderer that is switched off is reused and no second one
    // is made beside it.
    lineRenderer = Object().GetInChildren<UiLineRenderer>(Inactive::Include);
    if (lineRenderer)
        return;
    SceneObject& child = Object().CreateChild("Lines");
    // The anchors run from (0, 0) to (1, 1), so the lines' rectangle spans that of its parent.
    child.Add<UiRect>().anchors = {{0, 0}, {1, 1}};
    lineRenderer = &child.Add<UiLineRenderer>();
}

} // namespace Engine::Graph
