/*
 * Loads stage scenes, drives them with the commands of a dialogue script and checks the view,
 * bubbles, timelines and sprites that follow. The fixture's Load unloads the scene that it loaded
 * before, so one test can go through several. A test that provokes a warning has to take it from
 * the log, since whatever is left there at the end fails the test. The traffic tests take the
 * scene as a parameter and run it for long stretches of game time, first for the log and then for
 * the size of heap and pool.
 */
#include "StageTest.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/render/Camera.h"
#include "game/dialogue/Bubble.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "game/panels/UIManager.h"
#include "stage/places/OutsideCenter.h"
#include "stage/spawners/AbsMobileObject.h"

#include <malloc.h>

namespace Testing {
namespace {

using namespace Orvane;
using testing::ElementsAre;
using testing::HasSubstr;

class PlacesTest : public StageTest {
protected:
    /// Whether every slot of the group, seen through the camera as it stands, has a bubble on it.
    static bool BubblesStandAt(std::string_view group) {
        const auto bubbles = Engine::Scenes::GetAll<Bubble>(Engine::Inactive::Include);
        const auto hasBubble = [&](const BubbleSlotData& slot) {
            // The wanted place is worked out from the camera at the moment of the call, so a
            // bubble that was placed for another view fails here even if its slot is right.
            const Vec2 wanted = UIManager::GetDialogUIPos(slot.slotPosition);
            return std::ranges::any_of(bubbles, [&](Ref<Bubble> bubble) {
                // One and the same bubble has to match in role and place. The distance is in the
                // canvas's local units and must stay under 3.
                return bubble->Role() == slot.actorRole &&
                       glm::distance(Vec2(bubble->Transform().LocalPosition()), wanted) < 3;
            });
        };
        return std::ranges::all_of(Named(group).Get<BubbleSlotGroup>()->CollectData().bubbleSlots, hasBubble);
    }

    static float ViewSize() { return Engine::Camera::Main()->orthographicSize; }
};

TEST_F(PlacesTest, TheSubwayChangesItsViewAndThenItsBubbles) {
    Load("SubWay");
    RunCommand("switch_outside_to Subway");
    EXPECT_TRUE(BubblesStandAt("Carriage Bubbles"));
    // Switching to the place that is already shown has nothing to wait for and ends at once.
    EXPECT_EQ(RunCommand("switch_outside_to Subway"), 0);

    // Names are matched by case. The wrong one changes nothing, so the correct command below still
    // has a whole transition to make.
    EXPECT_EQ(RunCommand("switch_outside_to subwaytv"), 0);
    EXPECT_THAT(log.TakeProblems(), ElementsAre("subwaytv不在OutSideState枚举中"));

    EXPECT_GT(RunCommand("switch_outside_to SubwayTV"), 0.5);
    RunFrames(5);
    EXPECT_EQ(ViewSize(), 2);
    EXPECT_TRUE(BubblesStandAt("Television Bubbles"));
}

TEST_F(PlacesTest, BubblesStandRightWhicheverViewCameBefore) {
    for (const auto& [scene, group] : {std::pair("Bridge", "Outside/Bubbles"), std::pair("Street", "Outside/Bubbles"),
                                       std::pair("SubWay", "Carriage Bubbles")}) {
        // Three scenes after three beginnings make nine runs. Each beginning leaves a different
        // view behind, which the next scene must not inherit.
        for (const auto& [before, command, seconds] :
             {std::tuple("SubWay", "switch_outside_to SubwayTV", 3.0),
              std::tuple("SubWay", "switch_outside_to SubwayTV", 1.5), // The camera is still on its way.
              std::tuple("ExpressFixScene", "switch_fix_system_to BodyModule", 5.0)}) {
            SCOPED_TRACE(testing::Message() << scene << " after " << seconds << " s in " << before);
            Load(before);
            // StartCommand hands back the routine instead of waiting for its end, so that the
            // switch can be halted halfway. It is stopped before the next Load, which unloads the
            // scene it works on.
            const RoutineHandle switching = StartCommand(command);
            RunSeconds(seconds);
            switching.Stop();
            Load(scene);
            RunSeconds(2);
            // 5 is the view expected in all three scenes, against 2 in front of the television.
            EXPECT_EQ(ViewSize(), 5);
            EXPECT_TRUE(BubblesStandAt(group));
        }
    }
}

TEST_F(PlacesTest, TheDialogueWaitsForTimelines) {
    Load("SubWay");
    // The tolerance of 0.05 s is three frames at the default 60 frames a second.
    EXPECT_NEAR(RunCommand("arrive_at_station"), 6, 0.05);
    EXPECT_TRUE(Named("Station").IsActive());

    Load("Street");
    const Ref<Engine::TimelinePlayer> express = Named("Street/Express").Get<Engine::TimelinePlayer>();
    EXPECT_NEAR(RunCommand("outside_play_timeline"), 4, 0.05);
    EXPECT_EQ(RunCommand("outside_play_timeline_nowait anything"), 0);
    EXPECT_TRUE(express->IsPlaying());

    // Stopping first makes sure that IsPlaying can only be true because of the call that follows.
    // The second round shows that playing works again after a stop.
    express->Stop();
    OutsideCenter::Instance()->PlayTimeline("anything");
    EXPECT_TRUE(express->IsPlaying());

    express->Stop();
    OutsideCenter::Instance()->PlayTimeline("anything");
    EXPECT_TRUE(express->IsPlaying());

    // A disabled player never gets going, so the command must end at once and not wait for an end
    // that cannot come.
    express->SetEnabled(false);
    EXPECT_EQ(RunCommand("outside_play_timeline"), 0) << "a timeline that does not start";
}

TEST_F(PlacesTest, WhatGoesByTheTimeAloneIgnoresTheWeather) {
    Load("Street");
    // The scene's look on loading serves as the reference, which Night has to bring back at the
    // end.
    const auto dusk = LookOf("Express/Train").sprite;
    StartCommand("set_time_of_day Day");
    for (const char* command : {"set_weather Sunny", "set_weather Snowy"}) {
        StartCommand(command);
        EXPECT_NE(LookOf("Express/Train").sprite, dusk) << command;
        EXPECT_FALSE(Named("Street/Lights").IsActive()) << command;
    }
    // The last weather set was Snowy, so Night comes on under snow and the weather changes after
    // it. Neither may disturb the night look.
    StartCommand("set_time_of_day Night");
    StartCommand("set_weather Sunny");
    EXPECT_EQ(LookOf("Express/Train").sprite, dusk);
    EXPECT_TRUE(Named("Street/Lights").IsActive());
}

TEST_F(PlacesTest, CommandsWhoseSceneHasGoneSaySoAndEnd) {
    Load("SubWay");
    RunSeconds(2);
    // Loading the empty scene unloads SubWay, and with it the objects that these commands act on.
    Load(kEmptyScene);
    for (const char* command :
         {"init_actor Pell", "change_actor_state Idle", "change_actor_state_async Idle", "fade_in_actor",
          "fade_out_actor", "change_actor_slot Pell door", "show_actor", "hide_actor", "init_environment Day",
          "set_time_of_day Day", "set_weather Sunny", "switch_outside_to SubwayTV", "arrive_at_station",
          "outside_play_timeline", "outside_play_timeline_nowait x"}) {
        EXPECT_EQ(RunCommand(command), 0) << command;
        // ElementsAre with a single matcher asks for exactly one entry, so a command that
        // complains twice fails too. Taking the log in the loop ties each entry to its command.
        EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("The command is skipped"))) << command;
    }
}

class TrafficTest : public StageTest, public testing::WithParamInterface<const char*> {
protected:
    /// The least that the heap held in that time, which leaves out whatever happened to be passing.
    std::size_t LeastMemoryOver(int minutes) {
        std::size_t least = SIZE_MAX;
        // One sample for each second of game time: ten minutes give 600, and the lowest of them
        // counts.
        for (int second = 0; second < minutes * 60; ++second) {
            RunSeconds(1);
            const struct mallinfo2 heap = mallinfo2();
            least = std::min(least, heap.uordblks + heap.hblkhd); // Large blocks are mapped, and counted apart.
        }
        return least;
    }

    // Inactive objects are included, so those waiting in the pool count as well as those on the
    // road. The number therefore stays the same when an object is merely reused.
    static std::size_t Pooled() { return Engine::Scenes::GetAll<AbsMobileObject>(Engine::Inactive::Include).size(); }
};

TEST_P(TrafficTest, EveryTimeAndWeatherHasItsAssets) {
    // RunSeconds divides by the frame length, so the longest frame gets through the same game time
    // in the fewest steps.
    frameSeconds = Time::kLongestFrame;
    Load(GetParam());
    for (const std::string time : {"Day", "Evening", "Night"}) {
        for (const std::string weather : {"Sunny", "Rainy", "Snowy"}) {
            StartCommand("set_time_of_day " + time);
            StartCommand("set_weather " + weather);
            // Nine combinations of 120 s come to 18 minutes of game time for each scene.
            RunSeconds(120);
            EXPECT_THAT(log.TakeProblems(), ElementsAre()) << time << ", " << weather;
        }
    }
}

TEST_P(TrafficTest, AnHourOfItMakesNothingNewOnceThePoolsAreWarm) {
    constexpr std::size_t kSlack = 16 << 10;
    frameSeconds = Time::kLongestFrame;
    Load(GetParam());
    // Five minutes warm the pools and ten measure them. After 50 more the second measurement
    // starts, exactly an hour after the first one did.
    RunSeconds(5 * 60);
    const std::size_t memory = LeastMemoryOver(10);
    const std::size_t pooled = Pooled();
    // With an empty pool the comparison at the end would hold without proving anything.
    ASSERT_GT(pooled, 0U);

    RunSeconds(50 * 60);
    EXPECT_LT(LeastMemoryOver(10), memory + kSlack);
    EXPECT_EQ(Pooled(), pooled);
}

INSTANTIATE_TEST_SUITE_P(Places, TrafficTest, testing::Values("Street", "Bridge", "SubWay"),
                         [](const auto& place) { return place.param; });

} // namespace
} // namespace Testing
