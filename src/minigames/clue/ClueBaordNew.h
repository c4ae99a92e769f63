// The clue board: a node graph whose nodes are the patient's clues. The story shows and hides clues, draws fixed links
// and scrolls to a clue; every link the graph announces, drawn by the player or by the story, is told to the dialogue
// through "$StartNode" and "$EndNode" and, unless the story turned that off, the check node. A link that the player
// draws while a line is up waits for its check until the dialogue has ended, each in its turn, and is written down just
// as its check starts; the story's own are told at once. A scroll waits for the player to let go of what they drag, and
// stands still while they hold something.
#pragma once

#include "framework/Basics.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScrollView;
class UiRect;
namespace Graph {
class Connection;
class GraphManager;
class Node;
} // namespace Graph
} // namespace Engine

namespace Orvane {

class ClueBaordNew : public Component {
public:
    static constexpr const char* kCheckNode = "检查ClueBoard";
    static constexpr const char* kExitNode = "退出ClueBoard";

    Ref<Engine::Graph::GraphManager> gm; ///< On the same object.
    std::vector<Ref<SceneObject>> nodeLists;
    /// The link announced last. A removed link stays here, as a record that no graph shows.
    std::shared_ptr<Engine::Graph::Connection> currentConnection;
    bool isTriggerDialogue = true;
    Ref<Engine::ScrollView> scrollRect;
    Ref<Engine::UiRect> contentRectTransform;
    float scrollDuration = 1.5f;
    float scaleDuration = 1;

    // Dialogue commands.
    Routine ScrollToNode(std::string nodeName);
    Routine ActiveNodeToBoard(std::string nodeID, bool isactive, bool skipAnimation);
    void NodeInit(const std::string& nodeID, bool isactive);
    void ClearAllNode();
    void CreateConnection(const std::string& StartNode, const std::string& EndNode);
    void SetIsTriggerDialogueWhenConnect(bool isTrigger) { isTriggerDialogue = isTrigger; }
    Routine ChangeConnectionVisual(std::string startNode, float speed, std::string color);
    void SetConnectionProperties();
    void EnableQuestion(const std::string& nodeID);

    void CheckConnection(std::shared_ptr<Engine::Graph::Connection> connection);
    /// Among the nodes shown, by ID.
    Ref<Engine::Graph::Node> GetNode(const std::string& nodeID) const;
    /// Among `nodeLists`, shown or not, by the object's name.
    Ref<SceneObject> GetNodeSceneObject(const std::string& nodeID) const;
    void ExitClueBoard();

private:
    void OnStart() override;

    /// Writes the link down for the dialogue and starts the check, if the story has it on.
    void Tell(const std::shared_ptr<Engine::Graph::Connection>& connection);
    void WriteDown(const std::shared_ptr<Engine::Graph::Connection>& connection);
    /// Asks the dialogue for the check of the first waiting link, once no dialogue runs.
    void AwaitCheck();
    /// Just before that check: writes down the first waiting link that is still on the open board and asks for the
    /// check of the next; says whether the check goes ahead.
    bool WriteDownFirstWaiting();
    bool IsOnOpenBoard(const std::shared_ptr<Engine::Graph::Connection>& connection) const;

    /// The node object, or none after a warning.
    Ref<SceneObject> FindNodeObject(const std::string& name) const;
    /// Whether the player holds a press on the board: a card dragged or a thread being drawn.
    bool IsPointerHeld() const;
    /// Fixed: red, and neither hovered nor dragged off its ports. What the two clues asked is answered by it, so their
    /// question markers go, while it is on the board.
    void Fix(Engine::Graph::Connection& connection) const;

    bool _isStoryDrawing = false; ///< While CreateConnection draws its link.
    std::vector<std::weak_ptr<Engine::Graph::Connection>> _waitingChecks;

    REFLECT(ClueBaordNew, (), nodeLists, scrollRect, contentRectTransform, scrollDuration, scaleDuration,
            ExitClueBoard);
};

} // namespace Orvane
