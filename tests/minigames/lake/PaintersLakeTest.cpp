// The painter's lake as the chapter sets it out: its rocks and feelings must lead a player from one find to the next.
#include "engine/scene/SceneObject.h"
#include "minigames/lake/LakeLineDrawer.h"
#include "support/game/GameTest.h"

#include <limits>

namespace Orvane {
namespace {

class PaintersLakeTest : public Testing::GameTest {
protected:
    PaintersLakeTest() {
        UseBareTitle();
        Play("RuvaruFixScene", "node Start\n    do fade_out 0\n");
        lake = Named("Emo View/Lake").Get<LakeLineDrawer>();
        lake->GenerateRandomObstacles(); // The same rocks in every game.
    }

    /// How far the nearest of the feelings from `first` on lies from a rock, as its hint reckons.
    float NearestLeft(const LakeLineDrawer::Obstacle& rock, std::size_t first) const {
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t index = first; index < lake->targetPoints.size(); ++index)
            nearest = std::min(nearest, glm::distance(lake->LocalOf(rock.gridPosition),
                                                      lake->LocalOf(lake->targetPoints[index].gridPosition)));
        return nearest;
    }

    Ref<LakeLineDrawer> lake;
};

TEST_F(PaintersLakeTest, EveryRockInTheFirstViewHintsAtAFeeling) {
    ASSERT_EQ(lake->fieldOffset, Vec2(0));
    int shown = 0;
    for (const auto& rock : lake->obstacles) {
        const Vec2 place = lake->LocalOf(rock.gridPosition);
        if (!lake->IsInWindow(place.x, place.y))
            continue;
        ++shown;
        EXPECT_LE(NearestLeft(rock, 0), lake->targetInfluenceRadius)
            << rock.gridPosition.x << "," << rock.gridPosition.y;
    }
    EXPECT_GE(shown, 3);
}

// A click right on a find rings the rocks within a ring's reach of it; one of them must tell of a feeling still
// hidden, close by, once the find has been announced, or the player is left with "Nothing here." where they found it.
TEST_F(PaintersLakeTest, AClickOnEachFindRaisesARockThatHintsAtTheNextCloseBy) {
    ASSERT_EQ(lake->targetPoints.size(), 3U);
    constexpr float kAim = 0.3f; // A click a little off the find still reaches the rock.
    for (std::size_t found = 1; found < lake->targetPoints.size(); ++found) {
        const Vec2 find = lake->LocalOf(lake->targetPoints[found - 1].gridPosition);
        float best = std::numeric_limits<float>::infinity();
        for (const auto& rock : lake->obstacles)
            if (glm::distance(find, lake->LocalOf(rock.gridPosition)) <= lake->rippleMaxRadius - kAim)
                best = std::min(best, NearestLeft(rock, found));
        EXPECT_LE(best, LakeLineDrawer::MEDIUM_DISTANCE) << lake->targetPoints[found - 1].name;
    }
}

// A find outside the window would leave no mark that the player could see, and two feelings within two rings' reach
// of each other could both be found by one click, their lines running one after the other with nothing to tell why.
TEST_F(PaintersLakeTest, EachFeelingLiesInTheFirstViewBeyondOneRingsReachOfTheOthers) {
    const auto& feelings = lake->targetPoints;
    for (std::size_t index = 0; index < feelings.size(); ++index) {
        const Vec2 place = lake->LocalOf(feelings[index].gridPosition);
        EXPECT_TRUE(lake->IsInWindow(place.x, place.y)) << feelings[index].name;
        for (std::size_t other = index + 1; other < feelings.size(); ++other)
            EXPECT_GT(glm::distance(place, lake->LocalOf(feelings[other].gridPosition)), 2 * lake->rippleMaxRadius)
                << feelings[index].name << " and " << feelings[other].name;
    }
}

} // namespace
} // namespace Orvane
