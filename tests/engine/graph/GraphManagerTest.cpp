/*
 * Exercises the node graph both by pointer and by direct calls: links are made by dragging between
 * ports or through Connection::NewConnection, and the graph manager announces them and lists them
 * beside its nodes. The fixture loads a board with nodes A and B and records the ID that each link
 * has at the moment it is announced. After a drag the tests run frames before they look at the
 * outcome.
 */
#include "engine/graph/GraphManager.h"

#include "engine/assets/Assets.h"
#include "engine/graph/GraphPointer.h"
#include "engine/graph/GraphTest.h"
#include "engine/graph/LineGeometry.h"
#include "engine/graph/LineLabel.h"
#include "engine/graph/Node.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/graph/UiLineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"

namespace Engine::Graph {
namespace {

class GraphManagerTest : public Testing::GraphTest {
protected:
    static constexpr Vec2 kBAnchor{1260, 580}; ///< B's link anchor; A has none

    GraphManagerTest() {
        LoadBoard(
            R"(, "GraphManager": {})", "",
            [](const std::string& node) {
                const std::string anchor = node == "B" ? R"(, "linkTransform": "Anchor")" : "";
                return R"(, "Node": {"id": "", "ports": ["In", "Out"])" + anchor + "}";
            },
            R"(, {"name": "Anchor", "components": {"UiRect": {"position": [0, 40]}}})");
        graph = Object("Board").Get<GraphManager>().Get();
        // Stores the ID as it is during the signal and not the link itself, so a later renaming
        // does not show here and the list keeps no link alive.
        graph->OnConnectionAdded.Connect(
            listener, [this](std::shared_ptr<Connection> connection) { announced.push_back(connection->ID()); });
    }

    Port& PortOf(const std::string& node, const std::string& port) { return *Object(node).Find(port)->Get<Port>(); }

    GraphManager* graph = nullptr;
    std::vector<std::string> announced;
};

TEST_F(GraphManagerTest, ADragFromPortToPortLinksThemAndTheLineEndsAtTheTargetsAnchor) {
    Drag(kAOut, kBIn);
    RunFrames();
    ASSERT_EQ(graph->localConnections.size(), 1u);
    const Connection& made = *graph->localConnections.front();
    EXPECT_EQ(made.ID(), "Connection (A - B)");
    EXPECT_EQ(made.line.points.front(), kAOut);
    EXPECT_EQ(made.line.points.back(), kBAnchor);

    const auto back = Connection::NewConnection(PortOf("B", "Out"), PortOf("A", "In"));
    EXPECT_EQ(back->line.points.back(), Vec2(660, 540)); // A has no anchor: its middle
    // One entry per link, not per node: A is joined to B twice and so appears twice.
    EXPECT_EQ(Object("B").Get<Node>()->GetConnectedNodes(),
              (std::vector<Ref<Node>>{Object("A").Get<Node>(), Object("A").Get<Node>()}));
    EXPECT_EQ(Object("B").Get<Node>()->GetNodesConnectedToPolarity(Polarity::Out),
              std::vector<Ref<Node>>{Object("A").Get<Node>()});
}

// The manager is kept once found: one that has gone must not be, and the next one made must be found.
TEST_F(GraphManagerTest, TheManagerFoundIsTheOneThatIsThereAfterTheLastHasGone) {
    const Ref<SystemManager> first = SystemManager::Find();
    ASSERT_TRUE(first);
    EXPECT_EQ(&SystemManager::FindOrCreate(), first.Get());
    // DestroyNow does not wait for a frame to pass, so the very next lookup must already notice
    // the loss.
    first->Object().DestroyNow();
    EXPECT_FALSE(SystemManager::Find());
    SystemManager& second = SystemManager::FindOrCreate();
    EXPECT_EQ(SystemManager::Find().Get(), &second);
}

TEST_F(GraphManagerTest, ALinkFromAnInputIsTurnedRoundAndNamedOnlyAfterItWasAnnounced) {
    const auto made = Connection::NewConnection(PortOf("B", "In"), PortOf("A", "Out"));
    EXPECT_EQ(made->port0.Get(), &PortOf("A", "Out"));
    EXPECT_EQ(made->port1.Get(), &PortOf("B", "In"));
    // The signal fires while the link still bears its plain name. The final name keeps the order
    // in which the ports were passed, B then A, although port0 and port1 have been swapped to run
    // from output to input.
    EXPECT_EQ(announced, std::vector<std::string>{"Connection"});
    EXPECT_EQ(made->ID(), "Connection (B - A)");
    EXPECT_EQ(made->ElementColor(), made->defaultColor);
}

TEST_F(GraphManagerTest, LinkingLinkedPortsAgainGivesTheOldLinkUnlessTheGraphReplacesIt) {
    const auto first = Connection::NewConnection(PortOf("A", "Out"), PortOf("B", "In"));
    // The same pair in reverse order is still the same link, and nothing is announced a second
    // time.
    EXPECT_EQ(Connection::NewConnection(PortOf("B", "In"), PortOf("A", "Out")), first);
    EXPECT_EQ(announced.size(), 1u);

    int removed = 0;
    SystemManager::Find()->connectionRemoved.Connect(listener, [&](LinkElement&) { ++removed; });
    graph->replaceConnectionByReverse = true;
    const auto second = Connection::NewConnection(PortOf("B", "In"), PortOf("A", "Out"));
    // `first` is still held here, so the new link cannot have taken over its address and the
    // comparison means something.
    EXPECT_NE(second, first);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(announced.size(), 2u);
    ASSERT_EQ(graph->localConnections.size(), 1u);
    EXPECT_EQ(graph->localConnections.front(), second);
}

TEST_F(GraphManagerTest, TheGraphsListsFollowItsNodesAndGatheringAgainAnnouncesEachLinkAgain) {
    const Ref<Node> a = Object("A").Get<Node>();
    const Ref<Node> b = Object("B").Get<Node>();
    EXPECT_EQ(graph->localNodes, (std::vector<Ref<Node>>{a, b}));
    EXPECT_EQ(a->ID(), "A");
    Object("A").SetActive(false);
    EXPECT_EQ(graph->localNodes, std::vector<Ref<Node>>{b});
    Object("A").SetActive(true);
    // Nodes are listed in the order they joined, so A goes to the back when it returns.
    EXPECT_EQ(graph->localNodes, (std::vector<Ref<Node>>{b, a}));

    Connection::NewConnection(PortOf("A", "Out"), PortOf("B", "In"));
    Connection::NewConnection(PortOf("B", "Out"), PortOf("A", "In"));
    // Forgets the announcements made when the links were created, so that what follows comes from
    // the gathering alone. By now the links have their full names.
    announced.clear();
    graph->UpdateLocalConnections();
    EXPECT_EQ(announced, (std::vector<std::string>{"Connection (A - B)", "Connection (B - A)"}));
}

TEST_F(GraphManagerTest, ALineShowsHoverAndSelectionOnlyWhereItAllowsThem) {
    const auto link = Connection::NewConnection(PortOf("A", "Out"), PortOf("B", "In"));
    link->OnPointerHoverEnter();
    EXPECT_EQ(link->ElementColor(), link->hoverColor);
    link->OnPointerHoverExit();
    link->SetEnableHover(false);
    link->OnPointerHoverEnter();
    EXPECT_EQ(link->ElementColor(), link->defaultColor);

    link->OnPointerDown();
    EXPECT_EQ(link->ElementColor(), link->selectedColor);
    EXPECT_TRUE(link->IsSelected());
    // A second press on a selected line toggles it off again.
    link->OnPointerDown();
    EXPECT_EQ(link->ElementColor(), link->defaultColor);
    EXPECT_FALSE(link->IsSelected());
}

TEST_F(GraphManagerTest, GrabbingALineNearAnEndTakesThatEndOffAndDrawsOnFromTheOther) {
    auto link = Connection::NewConnection(PortOf("A", "Out"), PortOf("B", "In"));
    RunFrames();
    // The eighth point from the last is near enough to B for that end to be the one that comes
    // off.
    const Vec2 nearTheEnd = link->line.points[link->line.points.size() - 8]; // short of B itself
    const std::weak_ptr<Connection> handle = link;
    // Gives up the test's own hold, so that `handle` can show whether anything else still keeps
    // the link after it is taken apart.
    link.reset();
    MovePointer(nearTheEnd);
    Press();
    RunFrames();
    GlidePointer(kNowhere);
    RunFrames();
    // The old link goes as soon as the drag is under way, before the button is released; the loose
    // line now hangs from A's output.
    EXPECT_TRUE(graph->localConnections.empty());
    EXPECT_EQ(graph->pointer->LineStart().Get(), &PortOf("A", "Out"));
    EXPECT_TRUE(handle.expired());
    GlidePointer(kBIn);
    Release();
    RunFrames();
    ASSERT_EQ(graph->localConnections.size(), 1u);
    EXPECT_EQ(graph->localConnections.front()->port1.Get(), &PortOf("B", "In"));

    graph->localConnections.front()->SetEnableDrag(false);
    Drag(graph->localConnections.front()->line.points[20], kNowhere);
    RunFrames();
    EXPECT_EQ(graph->localConnections.size(), 1u);
}

TEST_F(GraphManagerTest, DraggingANodeMovesItAndItsLinesAndPressingNothingUnselectsIt) {
    const auto link = Connection::NewConnection(PortOf("A", "Out"), PortOf("B", "In"));
    Drag({1260, 500}, {1260, 400});
    RunFrames();
    // The grab was 40 away from B's middle, and the node moves by the drag's 100 rather than
    // jumping to the pointer: 540 - 100 = 440, not 400.
    EXPECT_EQ(Vec2(Object("B").Transform().Position()), Vec2(1260, 440));
    EXPECT_EQ(link->line.points.back(), kBAnchor - Vec2(0, 100));
    EXPECT_TRUE(Object("B").Get<Node>()->IsSelected());
    Click(kNowhere);
    EXPECT_FALSE(Object("B").Get<Node>()->IsSelected());
}

TEST_F(GraphManagerTest, ALinkKnowsTheLinksThatCrossItButNotThoseThatShareAPortWithIt) {
    const auto over = Connection::NewConnection(PortOf("A", "Out"), PortOf("B", "In"));
    const auto under = Connection::NewConnection(PortOf("B", "Out"), PortOf("A", "In"));
    const auto sharing = Connection::NewConnection(PortOf("A", "Out"), PortOf("A", "In"));
    // `sharing` begins at A's output just as `over` does, so it is left out whether or not the two
    // lines meet.
    EXPECT_EQ(over->GetCrossedConnections(), std::vector<std::shared_ptr<Connection>>{under});
    EXPECT_TRUE(sharing->GetCrossedConnections().empty()); // it shares a port with each of the others
}

TEST_F(GraphManagerTest, ALabelRidesAtTheMiddleOfItsLineUntilItIsTakenOff) {
    content.Write("Templates/Label.template.json",
                  R"({"components": {"UiRect": {"size": [120, 40]}}, "children": [
                       {"name": "Words", "components": {"UiRect": {"anchors": [0, 0, 1, 1]}, "Text": {}}}]})");
    // Loaded only after the file above is written, and set before the first SetLabel, which builds
    // the label from it.
    graph->connectionLabelTemplate = Assets::Load<Template>("Label");
    const auto link = Connection::NewConnection(PortOf("A", "Out"), PortOf("B", "In"));
    link->SetLabel("why");
    link->SetLabel("because");
    ASSERT_TRUE(link->label);
    // This Ref empties when its object goes, so after RemoveLabel it tells whether the label
    // object was really destroyed.
    const Ref<SceneObject> label = &link->label->Object();
    EXPECT_EQ(label->Parent(), &graph->lineRenderer->Object());
    EXPECT_EQ(label->Find("Words")->Get<Text>()->GetText(), "because");
    // The middle is measured by length along the bends, not by counting points.
    const Vec2 middle = LineGeometry::PointAt(link->line.points, LineGeometry::Length(link->line.points) / 2);
    EXPECT_EQ(Vec2(label->Transform().Position()), middle);

    link->RemoveLabel();
    RunFrames();
    EXPECT_FALSE(label);
    EXPECT_FALSE(link->label);
}

TEST_F(GraphManagerTest, ANewNodeFromATemplateStandsWhereItIsAskedToAndJoinsTheGraph) {
    content.Write("Templates/Card.template.json",
                  R"({"components": {"UiRect": {"size": [100, 60]}, "Image": {}, "Node": {"id": "card"}}})");
    const Ref<Node> made = graph->InstantiateNode(*Assets::Load<Template>("Card"), {300, 200, 0});
    ASSERT_TRUE(made);
    EXPECT_EQ(Vec2(made->Transform().Position()), Vec2(300, 200));
    EXPECT_EQ(made->Object().Parent(), &graph->Object());
    // The new node joined last, so it stands at the back of the list.
    EXPECT_EQ(graph->localNodes.back(), made);
}

} // namespace
} // namespace Engine::Graph
