#include "engine/graph/GraphPointer.h"

#include "engine/graph/GraphTest.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/graph/UiLineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Graph {
namespace {

/// A node that counts what the pointer hands it.
class CountingNode : public Component, public NodeElement {
public:
    bool selfConnection = false;
    int downs = 0, ups = 0, drags = 0, enters = 0, exits = 0;

    const std::vector<Ref<Port>>& Ports() const override { return _ports; }
    Vec3 LinkLocation() override { return Transform().Position(); }
    // Decides whether a line may end on the node it began at; a test switches it case by case.
    bool EnableSelfConnection() const override { return selfConnection; }
    std::string ID() const override { return Object().Name(); }
    void SetID(std::string /*id*/) override {}
    std::string SID() override { return {}; }
    void SetSID(std::string /*sid*/) override {}
    Color ElementColor() override { return {}; }
    void SetElementColor(Color /*color*/) override {}
    void Remove() override {}
    // Ignores the reach, so the node is hit only inside its own rectangle.
    bool IsHitAt(Vec2 point, float /*reach*/) override { return Object().Get<UiRect>()->ContainsWorldPoint(point); }
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    void OnDrag() override { ++drags; }
    void OnPointerHoverEnter() override { ++enters; }
    void OnPointerHoverExit() override { ++exits; }

private:
    void OnEnable() override {
        // Ports are gathered before the node is added, so that whoever hears of the node finds
        // them in place.
        _ports = Object().GetAllInChildren<Port>();
        SystemManager::FindOrCreate().AddNode(*this);
    }
    // Turning the object off and on again therefore sends a removal and then an addition.
    void OnDisable() override { SystemManager::FindOrCreate().RemoveNode(*this); }

    std::vector<Ref<Port>> _ports;
};

/// A straight line from its output to its input.
class StraightLink : public LinkElement {
public:
    int clicks = 0;
    std::string ID() const override { return "link"; }
    void SetID(std::string /*id*/) override {}
    std::string SID() override { return {}; }
    void SetSID(std::string /*sid*/) override {}
    Color ElementColor() override { return line.color; }
    void SetElementColor(Color color) override { line.color = color; }
    void Remove() override {}
    void OnPointerDown() override { ++clicks; }
    // Reads both ports without a check, so they must be set before the link is handed on, as Link
    // does.
    void UpdateLine(bool /*updatePortsIcons*/) override { line.points = {port0->Position(), port1->Position()}; }
};

/// Nodes A and B side by side on a screen canvas, under a board that carries the pointer and the line renderer.
class GraphPointerTest : public Testing::GraphTest {
protected:
    GraphPointerTest() {
        LoadBoard(
            R"(, "GraphPointer": {"lineRenderer": "Lines"})",
            R"({"name": "Lines", "components": {"UiRect": {"anchors": [0, 0, 1, 1]}, "UiLineRenderer": {}}}, )",
            [](const std::string&) { return ""; }, "", true);
        pointer = Object("Board").Get<GraphPointer>().Get();
        // The counting nodes are added once the board is loaded, so the port objects already exist
        // when OnEnable collects them.
        a = &Object("A").Add<CountingNode>();
        b = &Object("B").Add<CountingNode>();
        pointer->connectRequested.Connect(listener, [this](Port& from, Port& to) {
            requests.push_back(from.Object().Name() + " > " + to.Object().Name());
        });
        RunFrames();
    }

    std::shared_ptr<StraightLink> Link(const std::string& from, const std::string& to) {
        auto link = std::make_shared<StraightLink>();
        link->port0 = Object(from).Get<Port>();
        link->port1 = Object(to).Get<Port>();
        SystemManager::FindOrCreate().AddConnection(link);
        return link;
    }

    GraphPointer* pointer = nullptr;
    CountingNode* a = nullptr;
    CountingNode* b = nullptr;
    std::vector<std::string> requests;
};

TEST_F(GraphPointerTest, ADragFromAPortAsksToConnectOnlyWhereAPortTakesIt) {
    struct Case {
        Vec2 from, to;
        bool selfConnection;
        const char* request;
    };
    // A request keeps the order of the drag, so a line from B In to A Out is asked for that way
    // round. Two outputs do not match, and two ports of one node match only when it allows self
    // connection. The last case lets go just 4 away from where it began, still on the starting
    // port.
    for (const auto& [from, to, selfConnection, request] :
         {Case{kAOut, kBIn, false, "A Out > B In"}, Case{kBIn, kAOut, false, "B In > A Out"},
          Case{kAOut, kBOut, false, ""}, Case{kAOut, kAIn, false, ""}, Case{kAOut, kAIn, true, "A Out > A In"},
          Case{kAOut, kNowhere, false, ""}, Case{kAOut, kAOut + Vec2(0, 4), false, ""}}) {
        SCOPED_TRACE(request);
        a->selfConnection = selfConnection;
        requests.clear();
        Drag(from, to);
        RunFrames();
        EXPECT_EQ(requests, *request ? std::vector<std::string>{request} : std::vector<std::string>{});
    }
}

TEST_F(GraphPointerTest, TheLineInTheMakingRunsFromItsPortToThePointerUntilReleased) {
    MovePointer(kAOut);
    Press();
    RunFrames();
    GlidePointer(kNowhere);
    RunFrames();
    ASSERT_EQ(pointer->LineStart(), Object("A Out").Get<Port>());
    const auto& lines = Object("Lines").Get<UiLineRenderer>()->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().points.front(), kAOut);
    EXPECT_EQ(lines.front().points.back(), kNowhere);

    Release();
    RunFrames(2);
    EXPECT_FALSE(pointer->LineStart());
    EXPECT_TRUE(Object("Lines").Get<UiLineRenderer>()->Lines().empty());
}

TEST_F(GraphPointerTest, ALineHeldOverAPortWhenThePressIsCutShortConnectsNothing) {
    MovePointer(kAOut);
    Press();
    RunFrames();
    GlidePointer(kBIn);
    RunFrames();
    ASSERT_EQ(pointer->LineStart(), Object("A Out").Get<Port>());
    // The pointer is over a port that would take the line, so losing focus must cancel the press
    // and not count as a release there.
    LoseFocus();
    RunFrames(2);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(pointer->LineStart());
    EXPECT_TRUE(Object("Lines").Get<UiLineRenderer>()->Lines().empty());

    Drag(kAOut, kBIn); // the next line is drawn as ever
    RunFrames();
    EXPECT_EQ(requests, std::vector<std::string>{"A Out > B In"});
}

TEST_F(GraphPointerTest, APortWinsOverItsNodeAndANodeOverALineThatRunsUnderIt) {
    Link("A Out", "B In");
    Link("A In", "B Out"); // straight through both bodies
    struct Case {
        Vec2 point;
        const char* hit;
    };
    // A port reaches a little beyond its picture, so that a press beside a small pin still begins a line.
    for (const auto& [point, hit] :
         {Case{kAOut, "port"}, Case{kAOut + Vec2(0, 28), "port"}, Case{kAOut + Vec2(0, 40), "node"},
          Case{kBody, "node"}, Case{{960, 552}, "line"}, Case{{960, 554}, "line"}, Case{{960, 570}, ""}}) {
        SCOPED_TRACE(point.y);
        // At 28 from its middle a port is still hit, while 40 falls to the node behind it. Between
        // the nodes the line is still hit at y = 554 but no longer at 570.
        const Ref<GraphElement> element = pointer->ElementAt(point);
        // Sorts the hit by its run-time type, so that one table of words covers the different
        // kinds of element.
        const std::string kind = !element                                     ? ""
                                 : dynamic_cast<Port*>(element.Get())         ? "port"
                                 : dynamic_cast<CountingNode*>(element.Get()) ? "node"
                                 : dynamic_cast<StraightLink*>(element.Get()) ? "line"
                                                                              : "?";
        EXPECT_EQ(kind, hit);
    }
}

TEST_F(GraphPointerTest, HoverClickAndDragGoToTheElementThatWasPressed) {
    MovePointer(kBody);
    RunFrames();
    EXPECT_EQ(a->enters, 1);
    Drag(kBody, kNowhere);
    RunFrames();
    EXPECT_EQ(a->downs, 1);
    EXPECT_GT(a->drags, 0);
    // The release happens away from A, yet A hears it, because A was the one pressed.
    EXPECT_EQ(a->ups, 1);
    EXPECT_EQ(a->exits, 1);
    // These counts cannot be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(b->downs + b->drags + b->enters, 0);

    const auto link = Link("A Out", "B In");
    Click({960, 540});
    EXPECT_EQ(link->clicks, 1);
}

TEST_F(GraphPointerTest, APortSwellsWhileThePointerIsOverItAndNotOnceItHasLeft) {
    const Transform& port = Object("A Out").Transform();
    MovePointer(kAOut);
    RunFrames();
    EXPECT_GT(port.LocalScale().x, 1.2f);
    MovePointer(kAOut + Vec2(5, 0));
    RunFrames();
    EXPECT_GT(port.LocalScale().x, 1.2f);
    // Were the port scaled again on the second hover, a factor above 1.2 would give more than 1.44
    // and break this bound.
    EXPECT_LT(port.LocalScale().x, 1.4f); // once, however long it is hovered
    MovePointer(kNowhere);
    RunFrames();
    EXPECT_EQ(port.LocalScale(), Vec3(1));
}

TEST_F(GraphPointerTest, ANodeThatRefusesClicksOrDragsHearsNeither) {
    a->SetDisableClick(true);
    a->SetEnableDrag(false);
    Drag(kBody, kNowhere);
    RunFrames();
    // Not even the release is passed on when the press was refused.
    EXPECT_EQ(a->downs + a->ups + a->drags, 0);
}

TEST_F(GraphPointerTest, APressOutsideTheSelectionClearsItUnlessShiftIsHeld) {
    int clears = 0;
    pointer->pressedOutsideSelection.Connect(listener, [&] { ++clears; });
    Click(kNowhere);
    EXPECT_EQ(clears, 1);

    // While Shift is held, neither a click on nothing nor one on an unselected node clears the
    // selection.
    Press(Key::Shift);
    Click(kNowhere);
    Click(kBody);
    EXPECT_EQ(clears, 1);
    Release(Key::Shift);

    // With A selected, a click on it is inside the selection, so the count stays at 1.
    SystemManager::FindOrCreate().AddSelected(*a);
    Click(kBody);
    EXPECT_EQ(clears, 1);
    Click(kNowhere);
    EXPECT_EQ(clears, 2);
}

TEST_F(GraphPointerTest, TheSystemManagerTellsOnceOfEachChangeAndLetsGoOfWhatItDrops) {
    SystemManager& system = SystemManager::FindOrCreate();
    // All four signals write to one string, so their order is checked along with their number.
    std::string heard;
    const Tracked hearing; // goes before `heard` does
    system.nodeAdded.Connect(hearing, [&](NodeElement& node) { heard += "+" + node.ID() + " "; });
    system.nodeRemoved.Connect(hearing, [&](NodeElement& node) { heard += "-" + node.ID() + " "; });
    system.connectionAdded.Connect(hearing, [&](LinkElement&) { heard += "+link "; });
    system.connectionRemoved.Connect(hearing, [&](LinkElement&) { heard += "-link "; });

    Object("A").SetActive(false);
    Object("A").SetActive(true);
    // A is already listed since it was turned on again, and Link has already added the link, so
    // both repeated calls must stay silent.
    system.AddNode(*a);
    auto link = Link("A Out", "B In");
    system.AddConnection(link);
    EXPECT_EQ(heard, "-A +A +link ");
    // A node that returns goes to the back of the list.
    EXPECT_EQ(system.Nodes().back(), Ref<NodeElement>(a));
    EXPECT_TRUE(system.IsConnected(*Object("B In").Get<Port>()));

    const std::weak_ptr<LinkElement> handle = link;
    link.reset();
    // With `link` reset, the test can reach the link only through `handle`. The returned pointer
    // takes over ownership and keeps the link alive for the second removal, which finds nothing
    // and gives null.
    std::shared_ptr<LinkElement> kept = system.RemoveConnection(*handle.lock());
    EXPECT_EQ(heard, "-A +A +link -link ");
    EXPECT_EQ(system.RemoveConnection(*kept), nullptr);
    EXPECT_FALSE(system.IsConnected(*Object("B In").Get<Port>()));
    kept.reset();
    EXPECT_TRUE(handle.expired());
}

} // namespace
} // namespace Engine::Graph
