/*
 * Builds a scene around one spawner, an object named Road at (10, 0), from pieces of JSON, and
 * checks when objects set out, how they move and what becomes of them afterwards. Entry writes one
 * kind of object and LoadSpawner puts the entries into a scene, which replaces the one before.
 * SecondsUntil then runs frames until a given number is on the way, and most timings are measured
 * from where the last call left off. The order of these calls within a test therefore matters.
 */
#include "stage/spawners/Spawner.h"

#include "StageTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Orvane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The text in `more` follows a comma and so must hold at least one field. By default the speed is
// 0: such an object covers no distance and stays on the way, which lets a test count spawns.
// Doubled braces are fmt's way to write a single one.
std::string Entry(std::string_view name, int weight, std::string_view more = R"("speed": [0, 0])") {
    return fmt::format(R"({{"itemName": "{}", "weight": {}, "mobileType": "Sprite",
                            "assetAddressArray": ["Sprite/Mim[Idle]"], {}}})",
                       name, weight, more);
}

class SpawnerTest : public StageTest {
protected:
    // `fields` stands between two commas and must not be empty, while `children` may be.
    void LoadSpawner(std::string_view type, std::string_view fields, std::string_view entries,
                     std::string_view children = "") {
        LoadObjects(fmt::format(R"({{"name": "Road", "position": [10, 0], "children": [{}],
            "components": {{"{}": {{"playOnAwake": true, {}, "mobileObjectDatas": [{}]}}}}}})",
                                children, type, fields, entries));
    }

    // Looks Road up on each call, so it goes on working after LoadSpawner has replaced the scene.
    static const std::vector<Ref<AbsMobileObject>>& OnTheWay() { return Named("Road").Get<Spawner>()->MobileObjects(); }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Ref<AbsMobileObject>& mobile : OnTheWay())
            names.push_back(mobile->Object().Name());
        return names;
    }

    // Gives 0 without running a frame if the number is already right. The match is exact, so a
    // number that is passed within one frame goes unnoticed. After RunUntil's default of 30 s the
    // test is marked as failed, but it goes on.
    double SecondsUntil(std::size_t count) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([count] { return OnTheWay().size() == count; }));
        return Time::Now() - start;
    }
};

TEST_F(SpawnerTest, TheModeTimesTheFirstSpawnAndTheIntervalTheRest) {
    for (const auto& [mode, earliest, latest] :
         {std::tuple("Immediate", 0.0, 0.0), std::tuple("Random", 0.01, 1.98), std::tuple("Next", 1.99, 2.05)}) {
        SCOPED_TRACE(mode);
        LoadSpawner("Spawner", fmt::format(R"("initMode": "{}", "intervalRange": [2, 2], "existDistance": 1)", mode),
                    Entry("Never", 0) + "," + Entry("Cart", 1));
        const double first = SecondsUntil(1);
        EXPECT_GE(first, earliest);
        EXPECT_LE(first, latest);
        // The first cart stands still and does not leave, so the count reaches 2 exactly one
        // interval after the first spawn.
        EXPECT_NEAR(SecondsUntil(2), 2, 0.02);
        EXPECT_THAT(Names(), ElementsAre("Cart", "Cart"));
    }
}

TEST_F(SpawnerTest, AnObjectCoversItsDistanceAndSetsOffAgainFromTheSpawner) {
    LoadSpawner("Spawner", R"("intervalRange": [3, 3], "existDistance": 5)",
                Entry("Cart", 1, R"("direction": [30, 40], "speed": [2.5, 2.5], "offset": [1, 1], "flipX": true,
                                    "sortingLayerId": "Foreground", "sortingOrder": 3)"));
    const Ref<AbsMobileObject> cart = OnTheWay().at(0);
    RunSeconds(1);
    // The direction (30, 40) is 50 long and counts only as (0.6, 0.8). At a speed of 2.5 that is
    // (1.5, 2) a second, from the spawner's (10, 0) plus the offset (1, 1), which gives (12.5, 3).
    EXPECT_LT(glm::distance(cart->Transform().Position(), Vec3(12.5, 3, 0)), 0.01);
    EXPECT_TRUE(LookOf("Cart").flipX);
    EXPECT_EQ(LookOf("Cart").sortingLayer, Engine::SortingLayer::Foreground);
    EXPECT_EQ(LookOf("Cart").sortingOrder, 3);

    // A distance of 5 at 2.5 a second takes 2 s, of which one has passed.
    EXPECT_NEAR(SecondsUntil(0), 1, 0.02);
    // The reference still holds after the trip, because the object is renamed and switched off but
    // not destroyed.
    EXPECT_EQ(cart->Object().Name(), "Empty");
    EXPECT_FALSE(cart->Object().IsActive());

    SecondsUntil(1);
    EXPECT_EQ(OnTheWay().at(0), cart);
    // The tolerance is wider here since the cart may already have moved for a frame, which is
    // about 0.042 at this speed.
    EXPECT_LT(glm::distance(cart->Transform().Position(), Vec3(11, 1, 0)), 0.05);
}

TEST_F(SpawnerTest, APlacedObjectLivesTheSpawnersTimeAndJoinsThePool) {
    // The placed object leaves after 1.5 s and the first spawn comes at 2 s, so the pool has one
    // object to offer by then.
    LoadSpawner("Spawner", R"("initMode": "Next", "intervalRange": [2, 2], "isDistanceMode": false, "existTime": 1.5)",
                Entry("Cart", 1),
                R"({"template": "SpriteMobileObject", "components": {"SpriteMobileObject": {"mobileObjectData":
                    {"itemName": "Early", "assetAddressArray": ["Sprite/Mim[Shy]"]}}}})");
    EXPECT_THAT(Names(), ElementsAre("Early"));
    EXPECT_NEAR(SecondsUntil(0), 1.5, 0.02);
    SecondsUntil(1);
    EXPECT_THAT(Names(), ElementsAre("Cart"));
    // A single child means that Cart took over the object that had been Early.
    EXPECT_EQ(Named("Road").ChildCount(), 1U);
}

TEST_F(SpawnerTest, TwoOnTheWayNeverLookAlikeWhileAnotherLookIsLeft) {
    for (const auto& [looks, canRepeat] :
         {std::pair(R"("Sprite/Mim[Idle]", "Sprite/Mim[Shy]")", false), std::pair(R"("Sprite/Mim[Idle]")", true)}) {
        SCOPED_TRACE(looks);
        // Each walker lives for 1.5 s and a new one comes every second, so two are together for
        // half of each second.
        LoadSpawner("Spawner", R"("intervalRange": [1, 1], "existDistance": 1.5)",
                    fmt::format(R"({{"itemName": "Walker", "weight": 1, "mobileType": "Sprite", "direction": [1, 0],
                                     "speed": [1, 1], "assetAddressArray": [{}]}})",
                                looks));
        int together = 0;
        // 1800 frames are 30 s, with about 870 frames in which two walk together. The bound of 600
        // below proves that the comparison really ran.
        for (int frame = 0; frame < 1800; ++frame) {
            RunFrames(1);
            if (OnTheWay().size() < 2)
                continue;
            ++together;
            // This checks both directions: with two looks the walkers must differ, and with only
            // one they must share it rather than fail to appear.
            EXPECT_EQ(OnTheWay()[0]->Look() == OnTheWay()[1]->Look(), canRepeat) << "at frame " << frame;
            // Leaves at the first unwanted match, which would otherwise be reported again for each
            // frame that it lasts.
            if (OnTheWay()[0]->Look() == OnTheWay()[1]->Look() && !canRepeat)
                break;
        }
        EXPECT_GT(together, 600);
    }
}

TEST_F(SpawnerTest, ABatchSendsEachEntryByItsWeightAndThenWaits) {
    LoadSpawner("BatchSpawner", R"("intervalRange": [2, 2], "batchInterval": [0.5, 0.5], "existDistance": 1)",
                Entry("A", 2) + "," + Entry("B", 1));
    // Weights 2 and 1 make a batch of three, sent at 0, 0.5 and 1 s.
    EXPECT_NEAR(SecondsUntil(3), 1, 0.05);
    EXPECT_THAT(Names(), UnorderedElementsAre("A", "A", "B"));
    // The 2.5 s are one batch interval of 0.5 and the wait of 2.
    EXPECT_NEAR(SecondsUntil(4), 2.5, 0.05);

    // The fourth object opened a new batch, so switching the spawner off here interrupts that
    // batch.
    Named("Road").SetActive(false);
    Named("Road").SetActive(true);
    EXPECT_NEAR(SecondsUntil(5), 2, 0.05) << "a batch that was cut short must not be the last";
}

TEST_F(SpawnerTest, BadEntriesAreLoggedOncePerSpawn) {
    LoadSpawner("Spawner", R"("initMode": "Next", "intervalRange": [2, 2])", Entry("Cart", 0));
    // Three seconds hold only the attempt at 2 s, as the next is due at 4, so one entry is
    // expected.
    RunSeconds(3);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("All weights are zero")));

    LoadSpawner("Spawner", R"("intervalRange": [9, 9], "existDistance": 1)",
                R"({"itemName": "Ghost", "weight": 1, "direction": [1, 0], "speed": [1, 1],
                    "assetAddressArray": ["Nowhere"]})");
    EXPECT_THAT(log.TakeProblems(), ElementsAre("资源Nowhere不存在"));
    // An object whose asset is missing still travels its distance of 1 and leaves the list.
    EXPECT_NEAR(SecondsUntil(0), 1, 0.02);
}

TEST_F(SpawnerTest, AVehiclesWheelsRollTheWayItFaces) {
    // The two children have the same components, and only the one whose name says wheel is
    // expected to turn and to be drawn above the body.
    content.Write("Templates/Cart.template.json", R"({"name": "Body",
        "components": {"SpriteRenderer": {}, "Vehicle": {"speed": -0.5}},
        "children": [{"name": "轮子 1", "components": {"SpriteRenderer": {}}},
                     {"name": "Flag", "components": {"SpriteRenderer": {}}}]})");
    for (const bool isFlipped : {false, true}) {
        SCOPED_TRACE(isFlipped);
        LoadSpawner("Spawner", R"("intervalRange": [9, 9], "isDistanceMode": false, "existTime": 3)",
                    fmt::format(R"({{"itemName": "Cart", "weight": 1, "mobileType": "Object", "sortingOrder": 6,
                                     "assetAddressArray": ["Cart"], "flipX": {}}})",
                                isFlipped));
        EXPECT_EQ(Named("Body").Transform().LocalScale().x, isFlipped ? -1 : 1);
        EXPECT_EQ(LookOf("Body").sortingOrder, 6);
        EXPECT_EQ(LookOf("轮子 1").sortingOrder, 7);
        EXPECT_EQ(LookOf("Flag").sortingOrder, 0);

        RunSeconds(2.5); // A turn and a quarter: the top of the wheel has come to point the way ahead.
        EXPECT_NEAR(Named("轮子 1").Transform().Up().x, isFlipped ? 1 : -1, 0.01);
        EXPECT_EQ(Named("Flag").Transform().LocalAngle(), 0);

        SecondsUntil(0);
        // The pooled object must have let go of the template's body, or the next user would carry
        // it along.
        EXPECT_EQ(Named("Empty").ChildCount(), 0U);
    }
}

} // namespace
} // namespace Testing
