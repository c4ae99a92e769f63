#include "stage/actors/ActorManager.h"
#include "stage/environment/EnvironmentManager.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using namespace Orvane;

/// A chapter on the street, whose beat begins with the street's own commands, continued in a new run straight from a
/// bare title: the title's scene goes by the street's name.
class StreetContinuedTest : public GameTest {
protected:
    StreetContinuedTest() {
        UseBareTitle();
        AddChapter("Test", GameManager::kTitleScene, R"(
node Start
    do auto_save
node Center
    do set_time_of_day Night
    do init_actor ClawMachine kerb Sprite
    Narrator: On the street.
)");
    }
};

TEST_F(StreetContinuedTest, ASaveOnTheStreetContinuedStraightAfterTheStartFindsTheStreetsManagers) {
    Boot();
    NewGame();
    ASSERT_TRUE(ReadToEnd());

    Reboot();
    Continue();
    EXPECT_EQ(log.Problems(), "");
    EXPECT_TRUE(EnvironmentManager::Instance());
    EXPECT_TRUE(ActorManager::Instance());
}

} // namespace
} // namespace Testing
