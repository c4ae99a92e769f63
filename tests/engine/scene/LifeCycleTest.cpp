/*
 * Drives scenes and components through loading, frames, unloading and destruction, and compares
 * what happened with expected text. Witness components append each life cycle step to one Diary
 * service that all of them share, so the order of steps across objects becomes a single string.
 * Read takes that text and leaves the diary empty, so an expectation covers only the steps since
 * the previous Read. The other tests cover memory after an unload, errors thrown in a frame,
 * signal listeners, fixed steps and reparenting.
 */
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "platform/Memory.h"
#include "support/EngineTest.h"

#include <cstring>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::string text;
};

/// Writes each of its steps into the diary, and does whatever a test wants done in one.
class Witness : public Component {
public:
    // Keyed by the same words that Note is given, such as "frame". A step without an entry is only
    // written down.
    std::map<std::string, std::function<void()>> during;

private:
    void Note(const std::string& step) {
        // The step is written before its action runs, so whatever the action sets off follows it
        // in the text, as in "now.frame now.disable now.destroy".
        Service<Diary>().text += Object().Name() + '.' + step + ' ';
        if (during.contains(step))
            during[step]();
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifeCycleTest : public Testing::EngineTest {
protected:
    static std::string Read() { return std::exchange(Service<Diary>().text, ""); }
    static Witness& Make(const std::string& name) { return SceneObject::Create(name).Add<Witness>(); }
};

TEST_F(LifeCycleTest, ASceneWakesInFileOrderAndStartsAfterAllHaveWoken) {
    RegisterTypes<Witness>();
    content.Write("Scenes/Order.scene.json", R"({"objects": [
        {"name": "a", "components": {"Witness": {}}, "children": [
            {"name": "off", "components": {"Witness": {"enabled": false}}},
            {"name": "hidden", "active": false, "components": {"Witness": {}}}]},
        {"name": "b", "components": {"Witness": {}}}]})");
    const Ref<Scene> scene = Scenes::Load("Order", LoadMode::Additive);
    // "off" is a disabled component on an active object, so it wakes but is neither enabled nor
    // started. "hidden" sits on an inactive object and does not even wake until that object is
    // activated.
    EXPECT_EQ(Read(), "a.wake a.enable off.wake b.wake b.enable ");
    RunFrames();
    EXPECT_EQ(Read(), "a.start b.start a.frame b.frame a.after b.after ");

    Scenes::Find("hidden", Inactive::Include)->SetActive(true);
    Scenes::Find("b")->SetActive(false);
    RunFrames();
    // An object activated later still gets its start before its first frame step. The deactivated
    // "b" is disabled but not destroyed, and gets no more frame steps.
    EXPECT_EQ(Read(), "hidden.wake hidden.enable b.disable hidden.start a.frame hidden.frame a.after hidden.after ");

    Scenes::Unload(scene);
    // All disable steps come before the first destroy step, so no component is destroyed while
    // another is still enabled. "b" was disabled earlier and is not disabled twice; "off" was
    // never enabled but has woken, so it is still destroyed.
    EXPECT_EQ(Read(), "a.disable hidden.disable a.destroy off.destroy hidden.destroy b.destroy ");
}

/// Holds memory for as long as its scene is loaded.
struct Ballast : Component {
    std::vector<std::unique_ptr<char[]>> blocks;
};

TEST_F(LifeCycleTest, AnUnloadedSceneGivesItsMemoryBackEvenWithBlocksThatLiveOnBetweenIts) {
    if (Platform::kHeapIsWatched)
        GTEST_SKIP() << "The sanitizer's allocator holds on to freed memory by design";
    constexpr std::size_t kBlocks = 2048;
    constexpr std::size_t kBlockBytes = 16 << 10;
    RegisterTypes<Ballast>();
    content.Write("Scenes/Heavy.scene.json", R"({"objects": [{"name": "hold", "components": {"Ballast": {}}}]})");
    const Ref<Scene> scene = Scenes::Load("Heavy", LoadMode::Additive);
    Ballast& ballast = *Scenes::Find("hold")->Get<Ballast>();
    std::vector<std::unique_ptr<char[]>> survivors; // Each keeps the heap from shrinking past the block before it.
    survivors.reserve(kBlocks);
    for (std::size_t index = 0; index < kBlocks; ++index) {
        ballast.blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
        // Writing every byte makes the pages resident. make_unique_for_overwrite leaves them
        // untouched, and the figure taken after the loop might then not include them.
        std::memset(ballast.blocks.back().get(), 1, kBlockBytes);
        survivors.push_back(std::make_unique<char[]>(64));
    }
    const std::int64_t loaded = Platform::ResidentBytes();
    Scenes::Unload(scene);
    RunFrames();
    // 2048 blocks of 16 KiB are 32 MiB, so resident memory has to fall by more than 16 MiB while
    // all the survivors are still held.
    EXPECT_LT(Platform::ResidentBytes(), loaded - static_cast<std::int64_t>(kBlocks * kBlockBytes / 2));
}

/// Says where it was as it goes; names too long to be stored in place show a read of freed memory.
struct Farewell : Component {
    // The expected text is a path of parent and child, so the names of both objects must still be
    // readable when this destructor runs.
    ~Farewell() override { Service<Diary>().text += Description() + ' '; }
};

TEST_F(LifeCycleTest, AComponentGoingWithItsObjectStillKnowsWhereItWas) {
    SceneObject& parent = SceneObject::Create("the-parent-with-a-long-name");
    parent.CreateChild("the-child-with-a-long-name").Add<Farewell>();
    parent.DestroyNow();
    RunFrames();
    EXPECT_THAT(Read(), HasSubstr("the-parent-with-a-long-name/the-child-with-a-long-name"));
}

TEST_F(LifeCycleTest, DestroyingTakesEffectAtTheEndOfTheFrameOrAtOnce) {
    const Ref<Witness> later = Make("later");
    const Ref<Witness> now = Make("now");
    const Ref<Witness> removed = Make("removed");
    later->during["frame"] = [&] { later->Object().Destroy(); };
    now->during["frame"] = [&] { now->Object().DestroyNow(); };
    removed->Remove();
    // Drops the wake and enable steps that Make has already caused, so the text below begins with
    // the starts.
    Read();
    RunFrames(2);

    // "later" still gets its after step, since Destroy waits for the end of the frame, while "now"
    // goes in the middle of it. "removed" still lives through one whole frame, and goes before
    // "later" because its request came first. The second frame adds nothing, as all three are
    // gone.
    EXPECT_EQ(Read(), "later.start now.start removed.start later.frame now.frame now.disable now.destroy removed.frame "
                      "later.after removed.after removed.disable removed.destroy later.disable later.destroy ");
    EXPECT_FALSE(later || now || removed);
    // Remove takes only the component; its object stays in the scene.
    EXPECT_TRUE(Scenes::Find("removed"));
    EXPECT_THAT([&] { later->SetEnabled(false); }, testing::ThrowsMessage<DeadReference>(HasSubstr("Witness")));
}

TEST_F(LifeCycleTest, ADestroyStepMayDestroyItsOwnParent) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<Witness> child = parent.CreateChild("child").Add<Witness>();
    // The parent's destruction begins while the child is already in its destroy step. The expected
    // text has one disable and one destroy, so the child must not go through them again.
    child->during["destroy"] = [&] { parent.DestroyNow(); };
    child->Object().DestroyNow();
    RunFrames();
    EXPECT_EQ(Read(), "child.wake child.enable child.disable child.destroy ");
    EXPECT_FALSE(Scenes::Find("parent"));
}

TEST_F(LifeCycleTest, AThrowingComponentIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    Make("faulty").during["frame"] = [] { throw std::runtime_error("a spring broke"); };
    Make("next");
    RunFrames();
    EXPECT_THAT(Read(), HasSubstr("next.frame faulty.after"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre("Witness on \"faulty\" failed in OnFrame: a spring broke"));
}

TEST_F(LifeCycleTest, AListenerIsNeverCalledAfterItsOwnerIsGone) {
    Signal<int> signal;
    Witness& owner = Make("owner");
    int heard = 0;
    // Owned by the application, so it outlives the Witness. On 2 it destroys the owner in the
    // middle of an Emit, before the owner's listener, connected after it, has had its turn.
    signal.Connect(Application::Current(), [&](int value) { value == 2 ? owner.Object().DestroyNow() : void(); });
    signal.Connect(owner, [&](int value) { heard += value; });
    signal.Emit(1);
    signal.Emit(2);
    RunFrames();
    signal.Emit(4);
    // Only the first value is added. Had the owner's listener also heard the 2, the sum would be
    // 3, and with the 4 as well it would be 7.
    EXPECT_EQ(heard, 1);
}

TEST_F(LifeCycleTest, FixedStepsFollowScaledTimeAndCatchUpIsBounded) {
    struct Counter : Component {
        void OnFixedStep() override { ++steps; }
        int steps = 0;
    };
    int& steps = SceneObject::Create("rope").Add<Counter>().steps;
    for (const auto& [scale, expected] : {std::pair(1.0f, 50), {0.0f, 0}, {8.0f, 400}}) {
        Time::SetScale(scale);
        RunSeconds(1);
        // Fifty steps make a second of scaled time, so scale 8 gives 400 and scale 0 none. The
        // exchange sets the counter back for the next round.
        EXPECT_NEAR(std::exchange(steps, 0), expected, 1) << "at scale " << scale;
    }
    Time::SetScale(1);
    clock.Advance(3600);
    RunFrames();
    // An hour at fifty steps a second would be 180,000 steps; one frame may catch up on only about
    // five.
    EXPECT_NEAR(steps, 5, 1);
}

TEST_F(LifeCycleTest, ANewParentKeepsTheWorldPoseAndLaterMovesIt) {
    SceneObject& arm = SceneObject::Create("arm");
    arm.Transform().SetLocalPosition(Vec2(1, 0));
    arm.Transform().SetLocalAngle(90);
    arm.Transform().SetLocalScale(Vec2(2));
    SceneObject& hand = SceneObject::Create("hand");
    hand.Transform().SetPosition(Vec2(1, 4));

    hand.SetParent(&arm);
    // The hand is (0, 4) away from the arm in the world. Turning that back by 90 degrees gives (4,
    // 0), and dividing by the arm's scale of 2 gives (2, 0).
    EXPECT_LT(glm::distance(hand.Transform().LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_EQ(hand.Transform().Scale(), Vec3(1));
    EXPECT_EQ(hand.Transform().Angle(), 0);

    arm.Transform().SetLocalAngle(0);
    // With the arm's angle at 0, the same local position lands at 1 + 2 * 2 = 5 on the x axis.
    EXPECT_LT(glm::distance(hand.Transform().Position(), Vec3(5, 0, 0)), 1e-5f);
    // The hand is already the arm's child, so this would close a loop in the hierarchy.
    EXPECT_THROW(arm.SetParent(&hand), std::logic_error);
}

} // namespace
} // namespace Engine
