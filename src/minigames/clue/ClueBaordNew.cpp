#include "minigames/clue/ClueBaordNew.h"

#include "engine/graph/GraphManager.h"
#include "engine/graph/GraphPointer.h"
#include "engine/graph/Node.h"
#include "engine/graph/Port.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/dialogue/DialogController.h"
#include "game/storage/StorageSystem.h"
#include "minigames/clue/ClueBoardManager.h"

#include <algorithm>
#include <ranges>

namespace Orvane {
namespace {

using Engine::Graph::Connection;
using Engine::Graph::Node;

constexpr Color kFixedRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Vec3 kPulse{1.5f, 1.5f, 1.5f};
constexpr Vec3 kUnit{1, 1, 1};
constexpr float kMarkerSize = 30;

std::string IdOf(const Ref<Engine::Graph::Port>& port) {
    const auto* node = port ? dynamic_cast<Node*>(port->Node().Get()) : nullptr;
    return node ? node->ID() : "";
}

constexpr int kQuestionChild = 2;

/// The node's question marker, when it has one.
Ref<SceneObject> QuestionOf(SceneObject& node) {
    return node.ChildCount() > kQuestionChild ? Ref(&node.Child(kQuestionChild)) : nullptr;
}

void PutQuestionAway(const Ref<Engine::Graph::Port>& port) {
    auto* node = port ? dynamic_cast<Node*>(port->Node().Get()) : nullptr;
    if (const Ref<SceneObject> question = node ? QuestionOf(node->Object()) : nullptr)
        question->SetActive(false);
}

Engine::Tween Pulse(SceneObject& node, Vec3 to, float duration) {
    return Engine::Tweens::Scale(node.Transform(), to, duration).WithEase(Engine::Ease::OutBack);
}

} // namespace

Routine ClueBaordNew::ScrollToNode(std::string nodeName) {
    if (!scrollRect || !contentRectTransform) {
        Log::Error("ScrollToNode: the scroll view or its content is not assigned");
        co_return;
    }
    const Ref<SceneObject> node = FindNodeObject(nodeName);
    if (!node)
        co_return;
    const Ref<Engine::UiRect> rect = node->Get<Engine::UiRect>();
    if (!rect) {
        Log::Warning("Node " + nodeName + " has no layout rectangle");
        co_return;
    }
    // The cards move with the content: a card dragged or a thread drawn would be pulled from under the pointer, and
    // the drop would meet nothing. The scroll waits for the hand to let go, and stands still while a hand that takes
    // something up as it moves holds it.
    co_await Until([board = Ref(this)] { return !board || !board->IsPointerHeld(); });
    if (!node)
        co_return;
    const Vec2 centre = scrollRect->Viewport().WorldBounds().Center();
    const Vec2 target = contentRectTransform->AnchoredPosition() - (Vec2(node->Transform().Position()) - centre);
    const Engine::Tween scroll = Engine::Tweens::To(*contentRectTransform, &Engine::UiRect::AnchoredPosition,
                                                    &Engine::UiRect::SetAnchoredPosition, target, scrollDuration)
                                     .WithEase(Engine::Ease::InOutQuad);
    const Engine::Tween grow = Pulse(*node, kPulse, scaleDuration);
    co_await Until([scroll, board = Ref(this)] {
        if (board && board->IsPointerHeld())
            scroll.Pause();
        else
            scroll.Resume();
        return !scroll.IsActive();
    });
    co_await grow;
    co_await Pulse(*node, kUnit, scaleDuration);
}

Routine ClueBaordNew::ActiveNodeToBoard(std::string nodeID, bool isactive, bool skipAnimation) {
    const Ref<SceneObject> node = FindNodeObject(nodeID);
    if (!node)
        co_return;
    node->SetActive(isactive);
    if (skipAnimation)
        co_return;
    if (!node->Get<Engine::UiRect>()) {
        Log::Warning("Node " + nodeID + " has no layout rectangle");
        co_return;
    }
    Pulse(*node, kPulse, scaleDuration);
    co_await Seconds(scrollDuration);
    Pulse(*node, kUnit, scaleDuration);
}

void ClueBaordNew::NodeInit(const std::string& nodeID, bool isactive) {
    if (const Ref<SceneObject> node = FindNodeObject(nodeID))
        node->SetActive(isactive);
}

void ClueBaordNew::ClearAllNode() {
    const auto connections = gm->localConnections; // each removal changes the list
    for (const std::shared_ptr<Connection>& connection : std::views::reverse(connections))
        connection->Remove();
    for (const Ref<SceneObject>& node : std::views::reverse(nodeLists))
        if (node)
            node->SetActive(false);
}

void ClueBaordNew::CreateConnection(const std::string& StartNode, const std::string& EndNode) {
    const Ref<Node> start = GetNode(StartNode);
    const Ref<Node> end = GetNode(EndNode);
    for (const auto& [name, node, wanted] : {std::tuple{StartNode, start, 2u}, std::tuple{EndNode, end, 1u}}) {
        if (!node) {
            Log::Warning("CreateConnection: no node " + name + " is shown on the board");
            return;
        }
        if (node->ports.size() < wanted || !node->ports[wanted - 1]) {
            Log::Warning("CreateConnection: node " + name + " has too few ports");
            return;
        }
    }
    _isStoryDrawing = true;
    const std::shared_ptr<Connection> made = Connection::NewConnection(*start->ports[1], *end->ports[0]);
    _isStoryDrawing = false;
    Fix(*made);
}

Routine ClueBaordNew::ChangeConnectionVisual(std::string startNode, float speed, std::string color) {
    for (const std::shared_ptr<Connection>& connection : gm->localConnections) {
        if (IdOf(connection->port0) != startNode)
            continue;
        Engine::Graph::LineAnimation& markers = connection->line.animation;
        markers.shape = Engine::Graph::MarkerShape::Square;
        markers.isActive = true;
        markers.size = kMarkerSize;
        markers.speed = speed;
        if (color == "Blue")
            markers.color = kBlue;
        co_return; // the line renderer draws the markers from the next picture on
    }
    Log::Warning("Connection start with " + startNode + " not found!");
}

void ClueBaordNew::SetConnectionProperties() {
    if (!currentConnection) {
        Log::Warning("Connection not found.");
        return;
    }
    Fix(*currentConnection);
}

void ClueBaordNew::EnableQuestion(const std::string& nodeID) {
    const Ref<Node> node = GetNode(nodeID);
    if (!node) {
        Log::Warning("EnableQuestion: no node " + nodeID + " is shown on the board");
        return;
    }
    const Ref<SceneObject> question = QuestionOf(node->Object());
    if (!question) {
        Log::Warning("EnableQuestion: node " + nodeID + " has no question marker");
        return;
    }
    question->SetActive(true);
}

void ClueBaordNew::CheckConnection(std::shared_ptr<Connection> connection) {
    // A thread is often tied while a line is up: a press while the line types only finishes its text, and the board
    // stays open under the lines that follow. Its check cannot start then, and a thread left unjudged would stand on
    // the board with no answer: it waits for its turn. The check of a link the story draws is refused while the story
    // runs, as the story expects.
    if (isTriggerDialogue && !_isStoryDrawing && IsDialogueRunning()) {
        _waitingChecks.push_back(connection);
        AwaitCheck();
        return;
    }
    Tell(connection);
}

void ClueBaordNew::Tell(const std::shared_ptr<Connection>& connection) {
    WriteDown(connection);
    if (isTriggerDialogue)
        StartNodeIfDialogue(kCheckNode);
}

void ClueBaordNew::WriteDown(const std::shared_ptr<Connection>& connection) {
    currentConnection = connection;
    if (const Ref<StorageSystem> storage = StorageSystem::Instance()) {
        storage->SetValue("$StartNode", IdOf(connection->port0));
        storage->SetValue("$EndNode", IdOf(connection->port1));
    }
}

void ClueBaordNew::AwaitCheck() {
    // The board may be gone by the time the dialogue is idle; the controller outlives it.
    StartNodeWhenIdleIfDialogue(kCheckNode, [board = Ref(this)] { return board && board->WriteDownFirstWaiting(); });
}

bool ClueBaordNew::WriteDownFirstWaiting() {
    while (!_waitingChecks.empty()) {
        const std::shared_ptr<Connection> next = _waitingChecks.front().lock();
        _waitingChecks.erase(_waitingChecks.begin());
        if (!IsOnOpenBoard(next))
            continue;
        WriteDown(next);
        if (!_waitingChecks.empty())
            AwaitCheck(); // after this one's check
        return isTriggerDialogue;
    }
    return false;
}

bool ClueBaordNew::IsOnOpenBoard(const std::shared_ptr<Connection>& connection) const {
    const Ref<ClueBoardManager> board = ClueBoardManager::Instance();
    return connection && std::ranges::find(gm->localConnections, connection) != gm->localConnections.end() &&
           (!board || board->isBoardOpen);
}

Ref<Node> ClueBaordNew::GetNode(const std::string& nodeID) const {
    for (const Ref<Node>& node : gm->localNodes)
        if (node && node->ID() == nodeID)
            return node;
    return nullptr;
}

Ref<SceneObject> ClueBaordNew::GetNodeSceneObject(const std::string& nodeID) const {
    for (const Ref<SceneObject>& node : nodeLists)
        if (node && node->Name() == nodeID)
            return node;
    return nullptr;
}

void ClueBaordNew::ExitClueBoard() {
    StartNodeIfDialogue(kExitNode);
}

void ClueBaordNew::OnStart() {
    gm = Object().Get<Engine::Graph::GraphManager>();
    gm->OnConnectionAdded.Connect(*this, &ClueBaordNew::CheckConnection);
}

bool ClueBaordNew::IsPointerHeld() const {
    return gm && gm->pointer && gm->pointer->IsHeld();
}

Ref<SceneObject> ClueBaordNew::FindNodeObject(const std::string& name) const {
    const Ref<SceneObject> node = GetNodeSceneObject(name);
    if (!node)
        Log::Warning("Node " + name + " not found!");
    return node;
}

void ClueBaordNew::Fix(Connection& connection) const {
    connection.SetDisableClick(false);
    connection.SetEnableDrag(false);
    connection.SetEnableHover(false);
    connection.SetElementColor(kFixedRed);
    connection.defaultColor = kFixedRed; // so that a click that selects it and another that lets go leave it red
    // A thread already taken off the board is restyled unseen, and answers nothing.
    if (std::ranges::any_of(gm->localConnections, [&](const auto& shown) { return shown.get() == &connection; })) {
        PutQuestionAway(connection.port0);
        PutQuestionAway(connection.port1);
    }
}

} // namespace Orvane
