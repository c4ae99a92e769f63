/*
 * Follows the repair room's state machine through switches, saves, reloads and the loss of its
 * room. Enter plays a scene, lets it settle and then listens for announced states, so each test
 * starts with an empty list. Dialogue nodes cause the switches, and the result is read from three
 * places that can differ: the current state, the record in storage and the announcements. Tests
 * that look into the middle of a switch start the node directly, while the others read it to its
 * end.
 */
#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/DialogController.h"
#include "presentation/camera/CameraKit.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/lights/FixLightSystem.h"
#include "repair_flow/FixSystemCenter.h"
#include "support/game/GameTest.h"

namespace Orvane::FixSystem {
namespace {

using Framework::CameraEnum;
using testing::ElementsAre;

// States are named by word or by number here. "2 Body" is recorded as "BodyModule Body",
// "bodymodule" is refused for its lower case, and 20 is accepted although it names no state.
constexpr std::string_view kScript = R"(
node Start
    do fade_out 0
node Center
    stop
node Head
    do switch_fix_system_to BodyModule Head
node Body
    do switch_fix_system_to 2 Body
node Clinic
    do switch_fix_system_to Clinic
node Refused
    do switch_fix_system_to bodymodule
node Twenty
    do switch_fix_system_to 20
node Leave
    do unload_scene Room
    do switch_fix_system_to Clinic
)";

class FixStateMachineTest : public Testing::GameTest {
protected:
    // An ASSERT that fails in here leaves only this helper; the test that called it carries on.
    // The listener is registered last, so the states entered while the scene starts are not in the
    // list.
    void Enter(const std::string& scene) {
        Play(scene, kScript);
        ASSERT_TRUE(ReadToEnd());
        RunSeconds(3);
        Framework::EnumEventSystem::Global().Register(EventEnum::FixStateSwitch, Game(),
                                                      [this](FixState state) { announced.push_back(state); });
    }

    static FixState State() { return FixSystemCenter::StateMachine()->CurState(); }
    // A missing field reads as "?", which tells it from an empty one: a state without arguments
    // gives "Clinic " with a trailing space.
    static std::string Recorded() {
        const auto field = [](const std::string& name) {
            return Storage().TryGetValue<std::string>("$data.FixSystemData." + name).value_or("?");
        };
        return field("curState") + " " + field("args");
    }
    static bool IsCamera(CameraEnum camera) { return Framework::CameraKit::Instance()->EqualToCameraState(camera); }
    static BodyModuleSystem& Board() { return *SystemDic().Get<BodyModuleSystem>(); }
    static bool ShowsHead() { return Board().Object().Find("Head Module Group")->IsActive(); }

    std::vector<FixState> announced;
};

TEST_F(FixStateMachineTest, TheBoardPowersUpOnlyInADarkRoomAndIsAvailableOnlyWhileEntered) {
    Enter("ExpressFixScene");
    EXPECT_TRUE(IsCamera(CameraEnum::Clinic));

    // Started without waiting, so that the switch can be caught at the centre camera, where the
    // board must not be available yet.
    DialogController::Instance()->StartDialogNode("Head");
    EXPECT_TRUE(RunUntil([] { return IsCamera(CameraEnum::BodyModuleCenter); }));
    EXPECT_FALSE(Board().isAvailable);
    ASSERT_TRUE(ReadToEnd());
    EXPECT_TRUE(IsCamera(CameraEnum::BodyModule) && ShowsHead() && Board().isAvailable);
    EXPECT_TRUE(SystemDic().Get<FixLightSystem>()->IsSystemOn());

    ReadNode("Body");
    EXPECT_TRUE(ShowsHead());
    EXPECT_EQ(Recorded(), "BodyModule Body");

    ReadNode("Clinic");
    EXPECT_FALSE(Board().isAvailable);
    DialogController::Instance()->StartDialogNode("Body");
    // The lights are on since the first visit, so the wait for the centre camera has to run out.
    // By then the switch is complete and the board is available.
    EXPECT_FALSE(RunUntil([] { return IsCamera(CameraEnum::BodyModuleCenter); }, 5));
    EXPECT_TRUE(!ShowsHead() && Board().isAvailable);
    // Four nodes ran but three states are announced: going from Head to Body stays within
    // BodyModule and changes only the arguments.
    EXPECT_THAT(announced, ElementsAre(FixState::BodyModule, FixState::Clinic, FixState::BodyModule));
}

TEST_F(FixStateMachineTest, ASaveTakenDuringASwitchRestoresTheStateThatWasBeingEntered) {
    Enter("ExpressFixScene");
    DialogController::Instance()->StartDialogNode("Head");
    RunFrames(2);
    // Makes sure that the save really falls inside the switch; with the board available already,
    // the test would prove nothing about an unfinished one.
    ASSERT_FALSE(Board().isAvailable);
    ASSERT_TRUE(Storage().Save());

    Reboot();
    Continue();
    EXPECT_EQ(FixSystemCenter::Instance()->CurState(), FixState::BodyModule);
    EXPECT_EQ(Recorded(), "BodyModule Head");
    EXPECT_TRUE(IsCamera(CameraEnum::BodyModule) && ShowsHead() && Board().isAvailable);
}

TEST_F(FixStateMachineTest, AStateThatDoesNotExistChangesNothingButAStrayNumberIsTheDefaultState) {
    Enter("ExpressFixScene");
    ReadNode("Refused");
    EXPECT_EQ(log.Take("bodymodule不在FixState枚举中"), 1);
    EXPECT_EQ(Recorded(), "Clinic ");

    ReadNode("Twenty");
    EXPECT_EQ(State(), FixState::Default);
    // The announcement and the record carry the raw 20, while the current state reads as Default.
    // The reload below must keep both sides of this.
    EXPECT_THAT(announced, ElementsAre(static_cast<FixState>(20)));

    ASSERT_TRUE(Storage().Save());
    Reboot();
    Continue();
    EXPECT_EQ(State(), FixState::Default);
    EXPECT_EQ(Recorded(), "20 ");
}

TEST_F(FixStateMachineTest, TheRoomTakesItsStateItsSystemsAndItsRecordWithIt) {
    Enter("ExpressFixScene");
    ReadNode("Head");
    // This node unloads the room before it asks for a state, so the request finds no room and is
    // logged instead of carried out.
    ReadNode("Leave");
    EXPECT_EQ(log.Take("no repair room"), 1);
    EXPECT_EQ(State(), FixState::Default);
    EXPECT_TRUE(SystemDic().GetInstancesByType<Engine::Tracked>().empty());
    EXPECT_FALSE(Storage().Contains("$data.FixSystemData.args"));
    EXPECT_EQ(log.Take("FixSystemData"), 1);
}

TEST_F(FixStateMachineTest, ReturningToTheTitleInTheMiddleOfASwitchLeavesTheNextGameClean) {
    Enter("ExpressFixScene");
    // The title is reached at three points after the start of the switch, the first with no time
    // given to it. The game is not rebooted between rounds, so leftovers of one would show in the
    // next.
    for (const double seconds : {0.0, 2.5, 6.0}) {
        DialogController::Instance()->StartDialogNode("Head");
        RunSeconds(seconds);
        ReturnToTitle();
        NewGame();
        RunSeconds(3);
        EXPECT_EQ(State(), FixState::Clinic);
        EXPECT_TRUE(IsCamera(CameraEnum::Clinic));
    }
}

TEST_F(FixStateMachineTest, StatesSkipTheSystemsThatARoomLacks) {
    content.Write("Scenes/Bare.scene.json",
                  R"({"objects": [{"name": "Room", "components": {"FixSystemCenter": {"defaultState": "Default"}}}]})");
    Enter("Bare");
    ReadNode("Head");
    ReadNode("Clinic");
    EXPECT_THAT(announced, ElementsAre(FixState::BodyModule, FixState::Clinic));
    // Each also accepts an empty list, so this does not demand a complaint. It demands that
    // whatever is logged names one of the two states entered.
    EXPECT_THAT(log.TakeProblems(),
                testing::Each(testing::AnyOf(testing::HasSubstr("BodyModule"), testing::HasSubstr("Clinic"))));
}

} // namespace
} // namespace Orvane::FixSystem
