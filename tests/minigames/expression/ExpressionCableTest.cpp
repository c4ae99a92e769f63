/*
 * Covers the plugs, sockets and cables of the expression bay, and the rope that the cables are
 * made of. ExpressionCableTest drags plugs in the full view and follows the points: a plug in a
 * socket holds one, and it returns when the plug leaves. RopeTest hangs single ropes from a small
 * template to check their stiffness, their sag and the tuning they accept. Plugs and ropes move
 * over simulated time, so results are checked after some of it has run.
 */
#include "minigames/expression/ExpressionCable.h"

#include "engine/audio/Audio.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/expression/ExpressionPowerSource.h"
#include "minigames/expression/ExpressionTest.h"
#include "repair/cable/Rope.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class ExpressionCableTest : public ExpressionTest {
protected:
    const ExpressionCable& CableOf(int group) const {
        return *view->Object().Find(fmt::format("Module/Cables/Power/Group {}/Cord", group))->Get<ExpressionCable>();
    }
    // Home means more than the place: the plug holds no socket, its sprite is shown and the cable
    // ends at the plug's root. In a socket the sprite is hidden and the cable ends at the plug
    // itself, so a plug only half reset fails here.
    bool IsHome(int group) const {
        const ExpressionPlug& plug = Plug(group);
        return glm::distance(plug.Transform().Position(), plug.StartPos()) < 0.01f && !plug.CurrentSocket() &&
               plug.Object().Get<Engine::SpriteRenderer>()->IsEnabled() &&
               CableOf(group).End() == plug.PlugRootPos().Get();
    }
    const ExpressionCableSystem& Cables() const {
        return *view->Object().Find("Module/Cables")->Get<ExpressionCableSystem>();
    }
};

TEST_F(ExpressionCableTest, APlugLetGoOverASocketSpendsAPointAndPickedUpGivesItBack) {
    // The arguments are the plug, counted from 1, the attribute, counted from 0, and the socket
    // within it, counted from 1.
    PlugIn(1, 0, 1);
    const ExpressionPlug& plug = Plug(1);
    EXPECT_EQ(plug.CurrentSocket(), &Socket(0, 1));
    EXPECT_FALSE(Socket(0, 1).IsAvailable());
    EXPECT_LT(glm::distance(plug.Transform().Position(), Socket(0, 1).GetSocketPos()), 0.001f);
    EXPECT_FALSE(plug.Object().Get<Engine::SpriteRenderer>()->IsEnabled());
    EXPECT_EQ(CableOf(1).End(), &plug.Object()) << "The cable runs into the socket";
    EXPECT_THAT(view->Values(), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_EQ(Shown("Points"), "Points left: 9");

    PlugIn(1, 0, 2);
    EXPECT_EQ(Plug(1).CurrentSocket(), &Socket(0, 2)) << "From one socket of a group to another";
    EXPECT_TRUE(Socket(0, 1).IsAvailable());
    // The move gives a point back and spends one, so the value stays at 1 instead of reaching 2.
    EXPECT_THAT(view->Values(), ElementsAre(1, 0, 0, 0, 0));

    PullOut(1);
    EXPECT_TRUE(IsHome(1));
    EXPECT_THAT(view->Values(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(view->TotalPoints(), 10);
}

TEST_F(ExpressionCableTest, TheBayHasOnePlugForEachPoint) {
    // A plug beyond the points would go in and come straight back out, as if the bay had not heard it.
    EXPECT_EQ(view->Object().GetAllInChildren<ExpressionPlug>(Engine::Inactive::Include).size(),
              static_cast<std::size_t>(view->TotalPoints()));
}

TEST_F(ExpressionCableTest, APlugWhosePointIsRefusedGoesHomeAndLeavesTheSocketFree) {
    view->totalPoints = 9; // A scene may give the bay fewer points than plugs.
    // Plugs 1 to 5 fill attribute 0 and plugs 6 to 9 go to attribute 1, which spends the 9 points
    // and leaves plug 10 without one.
    for (int socket = 1; socket <= 5; ++socket)
        PlugIn(socket, 0, socket);
    for (int socket = 1; socket <= 4; ++socket)
        PlugIn(socket + 5, 1, socket);
    // The refusal below means something only if the points have really run out.
    ASSERT_EQ(view->TotalPoints(), 0);

    PlugIn(10, 2, 1);
    EXPECT_TRUE(IsHome(10));
    EXPECT_TRUE(Socket(2, 1).IsAvailable());
    EXPECT_THAT(Engine::Audio::PlayingEvents(), testing::Contains("event:/Expression/refused"));
    EXPECT_THAT(view->Values(), ElementsAre(5, 4, 0, 0, 0));

    // Plug 9 sits in attribute 1, which falls from 4 to 3. The point it frees is the one plug 10
    // can now spend in the socket that was refused before.
    PullOut(9);
    EXPECT_THAT(view->Values(), ElementsAre(5, 3, 0, 0, 0)) << "Every plug in a socket holds a point to give back";
    PlugIn(10, 2, 1);
    EXPECT_EQ(Plug(10).CurrentSocket(), &Socket(2, 1));
    EXPECT_THAT(view->Values(), ElementsAre(5, 3, 1, 0, 0));
}

TEST_F(ExpressionCableTest, APlugSnapsOnlyWithinReachOfAFreeSocketToTheNearest) {
    const Vec3 first = Socket(0, 1).GetSocketPos();
    Ref<FixSystem::ISocket> found;
    // The reach is strictly less than 1, as the 0.99 in the next check shows.
    EXPECT_FALSE(Cables().TryFindClosestSocket(first - Vec3(1, 0, 0), found)) << "Exactly 1 away is too far";
    EXPECT_TRUE(Cables().TryFindClosestSocket(first - Vec3(0.99f, 0, 0), found));
    EXPECT_EQ(found.Get(), &Socket(0, 1));
    EXPECT_TRUE(Cables().TryFindClosestSocket(first + Vec3(0, -0.6f, 0), found));
    EXPECT_EQ(found.Get(), &Socket(0, 2)) << "The nearer of two";

    PlugIn(1, 0, 1);
    // The search starts right on the taken socket, at distance 0, and still has to answer with the
    // free one further off.
    EXPECT_TRUE(Cables().TryFindClosestSocket(first, found));
    EXPECT_EQ(found.Get(), &Socket(0, 2)) << "A taken socket is passed over";

    // 1.5 to the left of the socket is outside the reach of 1, so the release sends the plug home.
    Drag(OnScreen(Plug(2).Transform().Position()), OnScreen(first - Vec3(1.5f, 0, 0)));
    RunSeconds(0.3);
    EXPECT_TRUE(IsHome(2)) << "Let go far from any socket";
}

TEST_F(ExpressionCableTest, TheCableFollowsItsPlugAndIsDrawnInFrontOfIt) {
    MovePointer(OnScreen(Plug(3).Transform().Position()));
    Press();
    GlidePointer(OnScreen(Vec3(kPlace, 0) + Vec3(2, -1, 0)));
    // The button stays down, so the cable can catch up with the plug while it is still being
    // dragged.
    RunSeconds(0.5);
    const ExpressionCable& cable = CableOf(3);
    EXPECT_TRUE(Plug(3).IsDragging());
    EXPECT_NEAR(glm::distance(cable.Points().back(), Plug(3).PlugRootPos()->Transform().Position()), 0, 0.01f);
    const auto& drawn = cable.Object().Get<Engine::LineRenderer>()->positions;
    ASSERT_EQ(drawn.size(), cable.Points().size());
    // Only the drawn copy is shifted by -0.3 in depth. The rope's own points stay where they were,
    // and so the check above can compare the cable's end with the plug's root.
    EXPECT_EQ(drawn.front(), cable.Points().front() + Vec3(0, 0, -0.3f));
    Release();
    RunSeconds(0.3);
    EXPECT_TRUE(IsHome(3));
}

TEST_F(ExpressionCableTest, AResetSendsEveryPlugHomeAndGivesEveryPointBack) {
    // The two objects carry different components, and either reset must lead to the same state.
    // The second round also plugs into the sockets that the first one freed.
    for (const std::string power : {"Module/Cables/Power", "Module/Cables"}) {
        PlugIn(1, 0, 1);
        PlugIn(2, 4, 3);
        if (const auto source = view->Object().Find(power)->Get<ExpressionPowerSource>())
            source->Reset(); // The power source alone must not leave points in sockets whose plugs went home.
        else
            view->Object().Find(power)->Get<ExpressionCableSystem>()->Reset();
        RunSeconds(0.3);
        EXPECT_TRUE(IsHome(1) && IsHome(2)) << power;
        EXPECT_TRUE(Socket(0, 1).IsAvailable() && Socket(4, 3).IsAvailable()) << power;
        EXPECT_THAT(view->Values(), ElementsAre(0, 0, 0, 0, 0)) << power;
        EXPECT_EQ(view->TotalPoints(), 10);
    }
}

TEST_F(ExpressionCableTest, AReleaseCutShortPutsThePlugInNoSocket) {
    MovePointer(OnScreen(Plug(4).Transform().Position()));
    Press();
    GlidePointer(OnScreen(Socket(1, 1).GetSocketPos()));
    // The plug hovers over a free socket where a normal release would plug it in. Losing the focus
    // ends the drag instead, and no point may be spent.
    LoseFocus();
    RunSeconds(0.3);
    EXPECT_TRUE(IsHome(4));
    EXPECT_TRUE(Socket(1, 1).IsAvailable());
    EXPECT_EQ(view->TotalPoints(), 10);
}

// The rope on its own, tuned as a scene may tune it.
class RopeTest : public ChestTest {
protected:
    // The config is JSON text pasted into the template. Each call writes the template again, so
    // ropes with different tunings can hang in one test.
    Ref<ExpressionCable> Hang(Vec3 start, Vec3 end, const std::string& config = "{}") {
        content.Write("Templates/Rope.template.json", R"({"children": [{"name": "Start"}, {"name": "End"},
            {"name": "Cord", "components": {"LineRenderer": {}, "ExpressionCable": {"config": )" +
                                                          config + "}}}]}");
        const Ref<SceneObject> rope = Engine::Assets::Load<Engine::Template>("Rope")->Instantiate();
        rope->Find("Start")->Transform().SetPosition(start);
        rope->Find("End")->Transform().SetPosition(end);
        const auto cable = rope->Find("Cord")->Get<ExpressionCable>();
        // The ends are moved into place before this, so the rope is set up between its real ends
        // and not between the template's.
        cable->Initialize(*rope->Find("Start"), *rope->Find("End"));
        return cable;
    }
    /// How far the lowest point hangs below the line between the ends.
    static float Sag(const ExpressionCable& cable) {
        // Measured from the lower end. The ends are among the points, so the result is 0 at least.
        const float ends = std::min(cable.Points().front().y, cable.Points().back().y);
        return ends - std::ranges::min(cable.Points(), {}, &Vec3::y).y;
    }
};

TEST_F(RopeTest, TheFurtherApartTheEndsTheStifferTheRope) {
    const CableConfig config;
    // The force is 0.1 up to a distance of 0.1 and 150 from 1 onwards, with a straight line
    // between. At 0.55, halfway, that gives (0.1 + 150) / 2 = 75.05.
    for (const auto& [distance, force] :
         std::vector<std::pair<float, float>>{{0, 0.1f}, {0.1f, 0.1f}, {0.55f, 75.05f}, {1, 150}, {2, 150}})
        EXPECT_NEAR(config.ForceAt(distance), force, 0.001f) << distance;

    // Ends 2 apart get the full force, and ends 0.1 apart only the least, so the second rope hangs
    // far deeper. They hang 10 apart to keep out of each other's way.
    const auto taut = Hang({0, 0, 0}, {2, 0, 0});
    const auto slack = Hang({10, 0, 0}, {10.1f, 0, 0});
    RunSeconds(2);
    EXPECT_LT(Sag(*taut), 1);
    EXPECT_GT(Sag(*slack), 5);
    EXPECT_EQ(taut->Points().front(), Vec3(0, 0, 0)) << "The ends stay pinned";
    EXPECT_EQ(taut->Points().back(), Vec3(2, 0, 0));
}

TEST_F(RopeTest, ATuningThatWouldFlyApartIsRefusedAsTheSceneLoads) {
    // The bound is real: past it the passes overshoot and the rope grows without end.
    for (const auto& [force, passes] : std::vector<std::pair<float, int>>{{490, 10}, {600, 10}, {150, 2}, {150, 4}}) {
        std::vector<Vec3> points(10);
        // A zigzag of 0.1 to either side of the line gives an overshooting pass something to
        // amplify at every inner point.
        for (std::size_t index = 0; index < points.size(); ++index)
            points[index] = {static_cast<float>(index) * 0.3f, index % 2 == 0 ? 0.1f : -0.1f, 0};
        // Scaled by the passes so that each tuning gets 500 full rounds: 5000 calls at 10 passes,
        // 1000 at 2.
        for (int step = 0; step < 500 * passes; ++step)
            Rope::Relax(points, force, passes);
        // 100 is a thousand times the first displacement. IsStable must agree with what the
        // simulation did, so the formula is held against the behaviour and not against fixed
        // answers.
        const bool bounded = std::ranges::all_of(points, [](Vec3 point) { return std::abs(point.y) < 100; });
        EXPECT_EQ(bounded, Rope::IsStable(force, passes)) << force << ' ' << passes;
    }

    const auto refused = Hang({0, 0, 0}, {3, 0, 0}, R"({"forceMax": 600, "k": 10, "resolution": 1})");
    EXPECT_EQ(log.Take("a cable has 2 points at least, not 1; it takes 2"), 1);
    EXPECT_EQ(log.Take("its rope would fly apart: with k = 10 the forces must lie from 0 to below 500"), 1);
    // The force that was refused gives way to the default of 150, and the resolution is raised to
    // the least that works. The rope is usable in spite of its config.
    EXPECT_EQ(refused->config.forceMax, 150);
    EXPECT_EQ(refused->Points().size(), 2);

    // 490 lies just below the bound of 500 for k = 10, so it is kept as written. Ten seconds leave
    // time for a slow growth to show.
    const auto kept = Hang({0, 0, 0}, {3, 0, 0}, R"({"forceMax": 490, "k": 10})");
    RunSeconds(10);
    EXPECT_EQ(kept->config.forceMax, 490);
    EXPECT_TRUE(std::ranges::all_of(kept->Points(), [](Vec3 point) { return std::abs(point.y) < 2; }));
}

TEST_F(ExpressionCableTest, AGroupWithoutItsPartsOrItsAttributeIsReportedByName) {
    // Two faults in one view: the object A names an attribute outside 0 to 4, and the plug group
    // Loose is listed but has no components.
    content.Write("Templates/Faulty.template.json", R"({"template": "Repair/Expression/View", "overrides": {
        "Module/Cables/A": {"components": {"ExpressionSubSystem": {"subSystemIndex": 7}}},
        "Module/Cables/Power": {"components": {"ExpressionPowerSource": {"plugGroups": ["Group 1", "Loose"]}},
                                "children": [{"name": "Loose"}]}}})");
    const auto faulty = MakeView<ExpressionManager>("Faulty", {180, 0});
    faulty->OpenView();
    RunFrames(2);
    EXPECT_EQ(log.Take("Cables/A\" names the attribute 7, but there are only 0 to 4"), 1);
    // The message says that the plug group Loose lacks required components.
    EXPECT_EQ(log.Take("插头组 Loose 缺少必要组件"), 1);
    Ref<FixSystem::ISocket> found;
    const auto& cables = *faulty->Object().Find("Module/Cables")->Get<ExpressionCableSystem>();
    // The view stands at x = 180, so the points are counted from there. The two lie 1.6 apart,
    // more than the reach of 1, and the second shows that the fault in A leaves its neighbour
    // working.
    EXPECT_FALSE(cables.TryFindClosestSocket(Vec3(180 - 7.0f, -0.4f, 0), found)) << "No plug goes into A";
    EXPECT_TRUE(cables.TryFindClosestSocket(Vec3(180 - 5.4f, -0.4f, 0), found));
}

} // namespace
} // namespace Orvane
