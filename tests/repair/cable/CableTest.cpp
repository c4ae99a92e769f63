/*
 * Exercises the repair cable from the hand's side: the pointer grabs the plug, carries it and lets
 * go, and the tests look at the rope, the sockets, the events and the lines that follow. Most
 * start on the body group with the cable down and share the helpers Carry, PlugInto and
 * ExpectHanging. One starts in an empty scene to see a room loaded during dialogue. The rest check
 * the simulated hanging line and the force settings without the repair scene.
 */
#include "repair/cable/Cable.h"

#include "engine/render/LineRenderer.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"
#include "presentation/camera/CameraKit.h"
#include "repair/BenchTest.h"
#include "repair/board/BaseSocket.h"
#include "repair/cable/CableReel.h"
#include "repair/cable/PhysicCable.h"
#include "repair/cable/Plug.h"

namespace Orvane::FixSystem {
namespace {

using testing::ElementsAre;

// Plugging into a module starts the node named after it with PlugIn added. Blink and Peek issue
// the same two commands in opposite order, so the final state depends on the last one.
constexpr std::string_view kNodes = R"(
node EnginePlugIn
    Pell: Engine.
node FanPlugIn
    do enable_cut Fan
node Blink
    do RetractCable
    do DropCable
node Peek
    do DropCable
    do RetractCable
)";

// Carries the plug by simulated pointer input, so positions in the world are first converted to
// the screen.
class CableTest : public Testing::BenchTest {
protected:
    void SetUp() override { GoToBench("Body", kNodes); }

    static Vec2 OnScreen(Vec3 point) { return Framework::CameraKit::GetScreenPos(point); }
    static Vec3 PlugPlace() { return Cables().PlugRef()->Transform().Position(); }
    static const Engine::LineRenderer& Rope() { return *Cables().CableRef()->Object().Get<Engine::LineRenderer>(); }
    // The left flap's horizontal scale: 1 with the cable hanging, 0 once the plug is in that
    // socket or, for Engine below, being carried.
    static float FlapWidth(const std::string& module) {
        return Named(module + "/Socket/Left").Transform().LocalScale().x;
    }

    // Grabs the plug where it is now and leaves the button down, so the caller decides when to
    // release.
    void Carry(Vec3 to, Engine::Key button = Engine::Key::MouseLeft) {
        MovePointer(OnScreen(PlugPlace()));
        Press(button);
        // The press gets time to take hold before the pointer moves; otherwise the plug might be
        // left behind.
        RunFrames();
        GlidePointer(OnScreen(to));
        RunFrames();
    }
    void PlugInto(std::string_view module) {
        // Let go 0.3 beside the socket, so the plug has to snap into place by itself.
        Carry(Module(module).GetSocketPos() + Vec3(0.3f, 0, 0));
        Release();
        RunSeconds(0.5);
    }
    void ExpectHanging() {
        // The plug swings on its line, hence the wide tolerance around its start.
        EXPECT_LT(glm::distance(PlugPlace(), Cables().PlugRef()->GetStartPos()), 1.2f);
        EXPECT_TRUE(Cables().PlugRef()->Picture()->IsEnabled());
        // The simulated line and the drawn rope take turns: the first shows while the plug hangs,
        // the second while it is carried.
        EXPECT_TRUE(Cables().PhysicCableRef()->IsShown());
        EXPECT_FALSE(Rope().IsEnabled());
        EXPECT_FALSE(Cables().curSocket);
        EXPECT_EQ(FlapWidth("Engine"), 1);
    }
};

TEST_F(CableTest, TheRopeSagsToACarriedPlugAndTheReelTurnsAfterIt) {
    Carry({-4, 3, 0});
    RunSeconds(3);

    const Vec2 reel = Cables().CableReelRef()->Transform().Position();
    const Vec2 outlet = Cables().CableReelRef()->outletPos;
    // Seen from the reel's centre, outlet and plug must lie in the same direction to within a
    // degree.
    EXPECT_NEAR(Engine::DeltaAngle(Engine::AngleOf(outlet - reel), Engine::AngleOf(Vec2(PlugPlace()) - reel)), 0, 1);

    const std::vector<Vec3>& points = Rope().positions;
    EXPECT_LT(glm::distance(Vec2(points.front()), outlet), 0.2f);
    EXPECT_LT(glm::distance(Vec2(points.back()), Vec2(Named("Plug Root Pos").Transform().Position())), 0.001f);
    // The sag is the mean height of the two ends minus the height of the middle point: with ends
    // at 3 and 1 the middle hangs near 1.1.
    EXPECT_NEAR((points.front().y + points.back().y) / 2 - points[points.size() / 2].y, 0.9, 0.2);
    EXPECT_LT(Cables().CableRef()->GetDirection().x, 0);
    EXPECT_EQ(FlapWidth("Engine"), 0);
}

TEST_F(CableTest, PluggingInAndResettingAreAnnounced) {
    std::vector<EventEnum> events;
    for (const EventEnum event : {EventEnum::PlugIn, EventEnum::PlugOut})
        Framework::EnumEventSystem::Global().Register(event, Board(), [&events, event] { events.push_back(event); });

    PlugInto("Engine");
    // Released 0.3 off, the plug ends up exactly on the socket.
    EXPECT_LT(glm::distance(PlugPlace(), Module("Engine").GetSocketPos()), 0.001f);
    EXPECT_FALSE(Cables().PlugRef()->Picture()->IsEnabled());
    EXPECT_EQ(FlapWidth("Engine"), 0);
    EXPECT_EQ(FlapWidth("Fan"), 1);

    Cables().ResetPlug();
    RunSeconds(0.5);
    ExpectHanging();

    // A socket that belongs to no module takes the plug too but announces nothing, so the events
    // remain the single pair from Engine.
    auto& plain = SceneObject::Create("Plain").Add<BaseSocket>();
    Cables().PlugRef()->InsertSocket(plain);
    Cables().ResetPlug();
    EXPECT_EQ(log.Take("InitSocket"), 2);
    EXPECT_THAT(events, ElementsAre(EventEnum::PlugIn, EventEnum::PlugOut));
}

TEST_F(CableTest, ClickingThroughLinesOnTheSocketDoesNotPlugInAgain) {
    PlugInto("Engine");
    RunSeconds(2);
    // The click lands on the plugged socket while its line is being read. Were it taken as another
    // insertion, "Engine." would be spoken twice.
    Click(OnScreen(PlugPlace()));
    ASSERT_TRUE(ReadToEnd());
    EXPECT_THAT(lines, ElementsAre("Engine."));
}

// The node for Fan enables cutting, which sends the plug home while the insertion is still being
// handled.
TEST_F(CableTest, ANodeMayResetThePlugAtOnce) {
    PlugInto("Fan");
    ExpectHanging();
}

TEST_F(CableTest, AResetTakesThePlugOutOfTheHand) {
    Carry({0, 2, 0});
    // The button stays down through the reset, so the glide to Engine and the release there must
    // have no effect.
    Cables().ResetPlug();
    GlidePointer(OnScreen(Module("Engine").GetSocketPos()));
    Release();
    RunSeconds(0.5);
    ExpectHanging();
}

TEST_F(CableTest, APlugCaughtOnItsWayHomeStaysInTheHand) {
    Carry(Cables().PlugRef()->GetStartPos());
    Release();
    // Leaves the plug still on its way home when it is grabbed again. The half second afterwards
    // would let an uncancelled return pull it away from -3.
    RunFrames();
    Carry({-3, 2, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(PlugPlace().x, -3, 0.01);
    EXPECT_TRUE(Rope().IsEnabled());
}

TEST_F(CableTest, NeitherTheRightButtonNorARetractedCableGivesThePlug) {
    Carry({-3, 2, 0}, Engine::Key::MouseRight);
    Release(Engine::Key::MouseRight);
    ExpectHanging();

    // Discards earlier entries, so the count below covers these two pulls; the second finds the
    // cable already up and must not save again.
    log.Take("Save cableRetractedstate");
    for (int times = 0; times < 2; ++times) {
        Cables().PullUpCable();
        RunSeconds(0.5);
    }
    EXPECT_EQ(log.Take("Save cableRetractedstateTrue"), 1);
    Carry({-3, 2, 0});
    // Exact equality: the attempted carry must not move the plug at all.
    EXPECT_EQ(PlugPlace(), Cables().retractedPos->Transform().Position());
    EXPECT_FALSE(Cables().PhysicCableRef()->IsShown());
}

// Both orders are tried from the opposite state: Blink on a lowered cable, Peek on a raised one.
// Plugging in afterwards proves that the lowered cable really works.
TEST_F(CableTest, OfARetractAndADropInOneBreathTheLaterHolds) {
    ASSERT_TRUE(ReadNode("Blink"));
    RunSeconds(0.5);
    ExpectHanging();
    PlugInto("Engine");
    ASSERT_TRUE(ReadToEnd());
    EXPECT_THAT(lines, ElementsAre("Engine."));

    Cables().PullUpCable();
    RunSeconds(0.5);
    ASSERT_TRUE(ReadNode("Peek"));
    RunSeconds(0.5);
    EXPECT_TRUE(Cables().isCableRetracted);
    EXPECT_EQ(PlugPlace(), Cables().retractedPos->Transform().Position());
}

using CableStartTest = Testing::BenchTest;

TEST_F(CableStartTest, ARoomLoadedByADialogueKeepsThePlugUntilThatHasEnded) {
    // The dialogue outlives the scene change, and its line comes up after the new room has loaded.
    // Waiting for that line also makes sure that Cables() has something to return.
    Play(kEmptyScene, "node Start\n    do load_scene ExpressFixScene 0.1\n    Narrator: Here.\n");
    ASSERT_TRUE(RunUntil([this] { return !lines.empty(); }));
    EXPECT_FALSE(Cables().IsPlugAvailable());
    ASSERT_TRUE(ReadToEnd());
    EXPECT_TRUE(Cables().IsPlugAvailable());
}

class HangingLineTest : public Testing::EngineTest {
protected:
    // The renderer is in place before a test adds its line segment. The object, though declared
    // below, is initialized before this body runs.
    HangingLineTest() { object.Add<Engine::LineRenderer>(); }

    SceneObject& object = SceneObject::Create("Line");
};

TEST_F(HangingLineTest, HasAParticleToEachSpacingAndTwoAtLeast) {
    auto& line = object.Add<PhysicLineSegment>();
    line.segmentSpacing = 0.5f;
    // The count is length over spacing, rounded with halves going to the even number, and at least
    // two: 2.5 gives 2, 3.5 gives 4, and 0.4 would give 0 but becomes 2.
    for (const auto& [length, count] : {std::pair(1.25f, 2U), {1.75f, 4U}, {3.0f, 6U}, {0.2f, 2U}, {0.0f, 2U}}) {
        // Reuses one component, so starting again must replace the old particles.
        line.Initialize({0, 0, 0}, {length, 0, 0});
        RunSeconds(0.2);
        ASSERT_EQ(line.Particles().size(), count) << length;
        EXPECT_EQ(line.Length(), length);
        // The first particle stays pinned at the start, while the last has already begun to fall.
        EXPECT_EQ(line.Particles().front().position, Vec3(0));
        EXPECT_LT(line.Particles().back().position.y, 0);
    }
}

TEST_F(HangingLineTest, SwingsAndComesToRestWithThePlugPointingDown) {
    auto& line = object.Add<PhysicLineSegment>();
    line.Initialize({0, 0, 0}, {1, 0, 0});
    // Released level to the right, the end must swing past the lowest point to the other side
    // before it settles.
    EXPECT_TRUE(RunUntil([&] { return line.Particles().back().position.x < -0.2f; }, 3));
    RunSeconds(40);

    SceneObject& plug = SceneObject::Create("Plug");
    plug.Add<Engine::SpriteRenderer>().sprite = Engine::Sprite::Of(std::make_shared<Engine::Texture>(54, 108));
    line.UpdatePlug(plug);
    EXPECT_NEAR(Engine::DeltaAngle(plug.Transform().Angle(), 180), 0, 1);
    EXPECT_NEAR(plug.Transform().Position().y, -0.9 - 0.5, 0.03);
}

TEST(CableConfigTest, TheForceFollowsTheDistanceWithinItsBounds) {
    CableConfig config = CableConfig::GeneDefaultConfig();
    EXPECT_FLOAT_EQ(config.ForceAt(0), 0.1f);
    // At 0.55 the force is the mean of its bounds, (0.1 + 150) / 2 = 75.05.
    EXPECT_FLOAT_EQ(config.ForceAt(0.55f), 75.05f);
    EXPECT_FLOAT_EQ(config.ForceAt(9), 150);
    // With no span between the distances there is nothing to interpolate over, and the lower force
    // applies however far the plug is.
    config.dstMax = config.dstMin;
    EXPECT_FLOAT_EQ(config.ForceAt(9), 0.1f);
}

} // namespace
} // namespace Orvane::FixSystem
