/*
 * Plays the gear train with a pointer and with story commands and checks speeds, snapping, reports
 * to the story and recovery from interruptions. Most tests use the level that the fixture loads;
 * others build a small row of pegs whose distances and radii make the expected speeds easy to work
 * out. Gestures are made of Lift, GlidePointer and LetGo, which let frames pass so that the gear
 * system can react. The results are read from the shafts and from the story variables.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EnumEventSystem.h"
#include "game/FixState.h"
#include "minigames/engine/EngineSystem.h"
#include "minigames/gear/GearTest.h"
#include "presentation/effects/Shudder.h"

#include <random>
#include <set>

namespace Orvane {
namespace {

using Framework::EnumEventSystem;
using testing::ElementsAre;
using testing::HasSubstr;

class GearTrainTest : public GearTest {
protected:
    GearTrainTest() { Load("CrackedGear"); }

    /// A radius of 0 leaves the shaft bare.
    static ShaftLevelData Peg(std::string name, ShaftType type, float x, float radius, std::string prop = "NewGear") {
        return {.shaftName = name,
                .shaftType = type,
                .targetSpeed = 2,
                .hasChildGear = radius > 0,
                .radius = radius,
                .gearProp = prop,
                .shaftPos = SerializableVector3({x, 0, 0})};
    }
    // The starting speed is set before the load, and the box is moved to the origin, so that a
    // peg's x is also its place in the world. The tray stays empty.
    void LoadBox(std::vector<ShaftLevelData> box) {
        gears->initSpeed = 1;
        gears->shaftRoot->Transform().SetPosition(Vec2(0));
        gears->LoadByData({std::move(box), std::vector<ShaftLevelData>()});
        RunFrames(2);
    }
    // Neighbours are 1.4 apart, less than the 1 + 0.5 of their radii, so they mesh. A and C are
    // 2.8 apart, more than 1 + 1, so they touch only B.
    void LoadRow(const std::string& middleProp = "NewGear") {
        LoadBox({Peg("A", ShaftType::Driver, -1.4f, 1, "Old"), Peg("B", ShaftType::Pluggable, 0, 0.5f, middleProp),
                 Peg("C", ShaftType::Target, 1.4f, 1)});
    }
    std::vector<float> RowSpeeds() const { return {On("A").speed, On("B").speed, On("C").speed}; }

    // A frame has to pass after the press before the gear is in the hand.
    void Lift(std::string_view shaft) {
        MovePointer(At(shaft));
        Press();
        RunFrames();
    }
    void LetGo() {
        Release();
        RunFrames(3);
    }
    // The broken gear leaves its shaft first, because the large one from the tray needs it bare.
    // The shaft "Bare" is still empty afterwards, so the train is one gear short of running.
    void MendAllButTheBareShaft() {
        Drag(At("Cracked"), At("TrayBottom"));
        Drag(At("TrayTop"), At("Cracked"));
    }
};

TEST_F(GearTrainTest, SpeedPassesAlongTheChainUntilAGearIsLifted) {
    LoadRow();
    // Meshing gears turn opposite ways, and speed goes by the ratio of the radii: 1 * 1 / 0.5
    // gives -2 for B, and -2 * 0.5 / 1 gives 1 for C.
    EXPECT_THAT(RowSpeeds(), ElementsAre(1, -2, 1));
    // Without B nothing reaches C, while the driver keeps its own speed.
    Lift("B");
    EXPECT_THAT(RowSpeeds(), ElementsAre(1, 0, 0));
    GlidePointer({900, 1000});
    LetGo();
    EXPECT_THAT(RowSpeeds(), ElementsAre(1, -2, 1)) << "Let go far off, it is back on its shaft at once";
    EXPECT_EQ(Variable<float>("$running"), 1);
    RunSeconds(1);
    EXPECT_EQ(On("B").childGear->Transform().Position(), On("B").Transform().Position()) << "and has travelled there";
    EXPECT_TRUE(Variable<bool>("$allNewGear")) << "The driver's gear may be old";
}

// B is a driver too, but as the second one it is turned by A like any other gear, hence -2 and not
// its own 1.
TEST_F(GearTrainTest, OnlyTheFirstDriverDrivesAndNoDriverNeedsANewGear) {
    LoadBox({Peg("A", ShaftType::Driver, -1.4f, 1), Peg("B", ShaftType::Driver, 0, 0.5f, "Old"),
             Peg("C", ShaftType::Target, 1.4f, 1)});
    EXPECT_THAT(RowSpeeds(), ElementsAre(1, -2, 1));
    // Called directly, since no gesture has been made that would bring the check about.
    gears->CheckGearSystemState();
    EXPECT_TRUE(Variable<bool>("$allNewGear"));

    LoadBox({Peg("A", ShaftType::Driver, -1.4f, 0), Peg("B", ShaftType::Pluggable, 0, 0.5f),
             Peg("C", ShaftType::Target, 1.4f, 1)});
    EXPECT_THAT(RowSpeeds(), ElementsAre(1, 0, 0)) << "A bare driver keeps its speed, and passes it to nobody";
}

TEST_F(GearTrainTest, AnOldGearRunsButIsNotNew) {
    LoadRow("Worn");
    // A click puts the gear back where it was, which is enough for the state to be reported again.
    Click(At("B"));
    RunFrames(3);
    EXPECT_EQ(Variable<float>("$running"), 1);
    EXPECT_EQ(Variable<std::string>("$curGearProp"), "Worn");
    EXPECT_FALSE(Variable<bool>("$allNewGear"));
}

TEST_F(GearTrainTest, ABrokenGearRattlesAndPassesNothingOn) {
    Drag(At("TrayMiddle"), At("Bare"));
    // The broken gear's shaft has a speed, but its neighbour gets none.
    EXPECT_NE(On("Cracked").speed, 0);
    EXPECT_EQ(On("Bare").speed, 0);
    const Engine::Transform& cracked = On("Cracked").childGear->Transform();
    const float before = cracked.Angle();
    RunSeconds(5);
    // In 5 s a gear that really turned would not stay this close. The broken one is a little off
    // its first angle, by kShakeAngle at most.
    EXPECT_THAT(Engine::DeltaAngle(before, cracked.Angle()),
                testing::AllOf(testing::Gt(0), testing::Le(Gear::kShakeAngle)));

    // $broken follows the gear: 0 once it is on the tray, 1 when it is put back into the box.
    Drag(At("Cracked"), At("TrayBottom"));
    RunFrames(3);
    EXPECT_EQ(Variable<float>("$broken"), 0);
    Drag(At("TrayBottom"), At("Cracked"));
    RunFrames(3);
    EXPECT_EQ(Variable<float>("$broken"), 1);
    EXPECT_EQ(Variable<float>("$running"), 0);
}

TEST_F(GearTrainTest, TeethStayInEachOthersGaps) {
    MakeView<EngineSystem>("Repair/Engine/View", {40, 0});
    Load("CrackedGear");
    MendAllButTheBareShaft();
    Drag(At("TrayMiddle"), At("Bare"));
    RunCommand("step_on_gas 0.9 3");
    // Long enough, with the gas pressed for part of it, for a small error in the angles to add up
    // and show.
    RunSeconds(20);

    // How far from the middle of a tooth the line to the other gear leaves this one, in teeth.
    const auto offTooth = [](const Gear& gear, const Gear& other) {
        // A gear has 15 teeth per unit of radius. At radius 0.8 that is 12, so a direction 45
        // degrees from the gear's angle lies 45 / 360 * 12 = 1.5 teeth on: the middle of a gap,
        // half a tooth off.
        const float direction = Engine::AngleOf(other.Transform().Position() - gear.Transform().Position());
        return std::abs(std::remainder((direction - gear.Transform().Angle()) / 360 * 15 * gear.radius, 1.0f));
    };
    const char* chain[] = {"Drive", "Idler", "Cracked", "Bare", "Output"};
    for (int link = 0; link < 4; ++link) {
        const Gear& one = *On(chain[link]).childGear;
        const Gear& next = *On(chain[link + 1]).childGear;
        // Where they meet, a tooth of one faces a gap of the other. The two offsets then add up to
        // half a tooth at any moment of the turn, such as 0 and 0.5 or 0.2 and 0.3.
        EXPECT_NEAR(offTooth(one, next) + offTooth(next, one), 0.5f, 0.01f) << chain[link];
    }
}

TEST_F(GearTrainTest, AGearGoesToTheLastShaftThatFitted) {
    Lift("TrayTop");
    const Ref<Gear> large = gears->PressedGear();
    // The slow glide lets the gear take the tray shaft as its place. The jump to "Bare", where it
    // is too large, must not change that.
    GlidePointer(At("TrayBottom"));
    GlidePointer(At("Bare"), 0);
    LetGo();
    EXPECT_EQ(On("TrayBottom").childGear, large);

    RunCommand("close_gear_panel");
    Drag(At("Cracked"), At("TrayTop"), 0);
    // The broken gear is back in the box, because a closed tray offers no shaft to go to.
    EXPECT_TRUE(On("Cracked").IsBroken()) << "A hidden tray takes nothing";
}

/// Let go where it will not go, or where it turns nothing, a gear is answered by a shudder that shows why.
TEST_F(GearTrainTest, AGearThatWillNotGoOrTurnsNothingIsAnswered) {
    // A shuddering gear is off the centre of its shaft. So is one that still travels, which is why
    // the tests wait before they ask about a gear that was moved.
    const auto isShuddering = [](const Shaft& shaft) {
        return shaft.childGear->Transform().Position() != shaft.Transform().Position();
    };
    Lift("TrayTop");
    const Ref<Gear> large = gears->PressedGear();
    GlidePointer(At("TrayBottom"));
    GlidePointer(At("Bare"), 0);
    // Asked while the gear is still held: it names the shaft whose gear keeps this one from
    // fitting on "Bare".
    const Ref<Shaft> crowded = gears->FindCrowdedShaft(On("Bare"), large->radius);
    ASSERT_TRUE(crowded && crowded->childGear);
    LetGo();
    const auto fromHome = [&] {
        // Measured from the tray shaft, to which the large gear belongs again as soon as it is let
        // go.
        return glm::distance(large->Transform().Position(), On("TrayBottom").Transform().Position());
    };
    EXPECT_EQ(On("TrayBottom").childGear, large);
    EXPECT_GT(fromHome(), large->radius) << "Back on its shaft, it travels there where the player can follow it";
    EXPECT_TRUE(isShuddering(*crowded)) << "The gear in the way shows why";
    RunSeconds(1.2f);
    EXPECT_LT(fromHome(), 1e-4f);
    EXPECT_TRUE(isShuddering(*crowded)) << "for long enough to be seen by a player who looks up after letting go";
    // Together with the 1.2 s above this is more than a whole shudder, so the gear must be exactly
    // on its centre again.
    RunSeconds(kShudderSeconds);
    EXPECT_FALSE(isShuddering(*crowded)) << "and stays on its shaft";

    // The pegs are 3 apart and the radii add up to 1.5, so B meshes with neither neighbour.
    LoadBox({Peg("A", ShaftType::Driver, -3, 1), Peg("B", ShaftType::Pluggable, 0, 0.5f),
             Peg("C", ShaftType::Target, 3, 1)});
    Lift("B");
    LetGo();
    EXPECT_TRUE(isShuddering(On("B"))) << "Meshing with nothing, it will never turn";
    RunSeconds(kShudderSeconds + 0.1f);
    EXPECT_FALSE(isShuddering(On("B")));
}

TEST_F(GearTrainTest, FittingAndSnappingHaveExactLimits) {
    LoadBox({Peg("A", ShaftType::Driver, -2, 1), Peg("B", ShaftType::Pluggable, 0, 0),
             Peg("C", ShaftType::Pluggable, 3, 0)});
    // A is 2 away with a radius of 1, so 1.2 makes an overlap of 0.2, the most that is allowed.
    EXPECT_TRUE(gears->CheckGearSuitable(On("B"), 1.2f));
    EXPECT_FALSE(gears->CheckGearSuitable(On("B"), 1.2001f));
    // B is 3 from C and bare, but a radius of 3.3 would cover it. A cannot be the reason: it is 5
    // away, and 3.3 + 1 is less.
    EXPECT_FALSE(gears->CheckGearSuitable(On("C"), 3.3f)) << "A bare shaft is in the way";
    // B and C are both exactly 1.5 away, and the first one wins. The range itself is excluded:
    // with 1.5 neither is found.
    EXPECT_EQ(gears->CheckClosestShaft({1.5f, 0, 0}, 2).Get(), &On("B"));
    EXPECT_FALSE(gears->CheckClosestShaft({1.5f, 0, 0}, 1.5f));
}

TEST_F(GearTrainTest, TheTargetFollowsTheEngineAndIsWrittenOnlyOnAChange) {
    MakeView<EngineSystem>("Repair/Engine/View", {40, 0});
    // With true stored beforehand, the first check of the slow row is a change, and the list below
    // starts with false.
    Storage().SetValue("$speedReached", true); // As a save might have it.
    std::vector<bool> written;
    const Engine::Tracked listener;
    EnumEventSystem::Global().Register(StorageEvent::VariableSet, &listener, [&](const VariableItem& item) {
        if (item.variableName == "$speedReached")
            written.push_back(std::get<bool>(item.value));
    });
    // The target turns at 1 and needs 2, so it takes the engine to reach the speed.
    LoadRow();
    for (const char* command : {"step_on_gas 0.9 1", "step_on_gas 0.2 1", "step_on_gas 0.9 1", "popup_gear B"})
        RunCommand(command);
    // One entry for the load and one for each command: gas up, down and up again, then the gear
    // taken out. A check that finds the same value as before adds none.
    EXPECT_THAT(written, ElementsAre(false, true, false, true, false));
}

// Two reasons for a refusal are tried in turn: a dialogue that is running, and a cover that is
// closed.
TEST_F(GearTrainTest, ARefusedPressMovesNothingAndStartsNothing) {
    DialogController::Instance()->StartDialogNode("Chat");
    Lift("Cracked");
    GlidePointer(At("TrayBottom"));
    LetGo(); // All within the chat.
    RunSeconds(1.5);
    RunCommand("close_gear_cover");
    Drag(At("Cracked"), At("TrayBottom"));
    ASSERT_TRUE(On("Cracked").IsBroken());
    // The gear has not moved at all, and $broken is still 0: a refused press does not start the
    // check that would report the broken gear.
    EXPECT_EQ(On("Cracked").childGear->Transform().LocalPosition(), Vec3(0));
    EXPECT_EQ(Variable<float>("$broken"), 0);
}

TEST_F(GearTrainTest, AnInterruptedGearIsSeatedAtOnceAndReportedWhenPlayGoesOn) {
    // `reports` is how often $running has been counted once play goes on. Switching to the clinic
    // drops the report, while a dialogue and a pause only put it off.
    struct Interruption {
        std::function<void()> begin;
        float reports;
    };
    const Interruption interruptions[] = {
        {[] { DialogController::Instance()->StartDialogNode("Chat"); }, 1},
        {[] { Time::SetScale(0), EnumEventSystem::Global().Send(GameLoopEnum::PauseGame); }, 1},
        {[] { EnumEventSystem::Global().Send(EventEnum::FixStateSwitch, FixSystem::FixState::Clinic); }, 0}};
    for (const Interruption& interruption : interruptions) {
        Load("CrackedGear");
        // Storage outlives the level, so the count of the round before has to be cleared.
        Storage().SetValue("$running", 0.0f);
        MendAllButTheBareShaft();
        Lift("TrayMiddle");
        // Close enough to snap to "Bare" but not on its centre, so the interruption finds a gear
        // that is held and already has its place.
        GlidePointer(At("Bare") + Vec2(30, 0));
        interruption.begin();
        // The pointer goes on to another shaft after the interruption. The gear must not follow:
        // it is on "Bare" by now, and the train runs.
        GlidePointer(At("TrayTop"));
        LetGo();
        EXPECT_NE(On("Output").speed, 0);
        EXPECT_EQ(Variable<float>("$running"), 0);
        // Undoes the pause of the second case; the other two are not affected by it.
        Time::SetScale(1);
        EnumEventSystem::Global().Send(GameLoopEnum::UnPauseGame);
        RunSeconds(2);
        EXPECT_EQ(Variable<float>("$running"), interruption.reports);
    }
}

TEST_F(GearTrainTest, NoOrderOfGesturesAndInterruptionsLosesOrDoublesAGear) {
    Load("RouteDisc");
    const auto shafts = gears->Object().GetAllInChildren<Shaft>();
    // A fixed seed gives the same gestures in each run, so a failing round can be repeated.
    std::mt19937 random(1);
    const auto anyShaft = [&] { return OnScreen(shafts[random() % shafts.size()]->Transform().Position()); };
    const std::function<void()> interruptions[] = {
        [] {}, [] { DialogController::Instance()->StartDialogNode("Chat"); },
        [this] { Tap(Engine::Key::Escape), RunSeconds(0.5), Tap(Engine::Key::Escape); },
        [] { EnumEventSystem::Global().Send(EventEnum::FixStateSwitch, FixSystem::FixState::Clinic); },
        [this] { GlidePointer({-50, 2000}, 0); }};
    std::set<const Shaft*> used;
    for (int round = 0; round < 80; ++round) {
        MovePointer(anyShaft());
        Press();
        RunFrames();
        GlidePointer(anyShaft(), 0.1);
        interruptions[random() % std::size(interruptions)]();
        GlidePointer(anyShaft(), 0.1);
        LetGo();
        RunSeconds(kShudderSeconds + 0.1); // a gear that shudders is back on its shaft

        // Whatever happened in the round, the four gears of the level are all there, each on a
        // shaft and at its centre.
        const auto all = Engine::Scenes::GetAll<Gear>();
        ASSERT_EQ(all.size(), 4) << "in round " << round;
        for (const Ref<Gear>& gear : all) {
            ASSERT_TRUE(gear->IsOnShaft()) << "in round " << round;
            ASSERT_LT(glm::distance(gear->Transform().Position(), gear->targetShaft->Transform().Position()), 1e-4f);
            used.insert(gear->targetShaft.Get());
        }
    }
    // Guards against passing for nothing: if presses were refused throughout, the gears would stay
    // where they were and some shafts would never be used.
    EXPECT_EQ(used.size(), shafts.size()) << "The gears did move";
}

TEST_F(GearTrainTest, ANewLevelTakesTheGearInTheHandAway) {
    Lift("Cracked");
    const Ref<Gear> held = gears->PressedGear();
    Load("RouteDisc");
    LetGo();
    // The gear in the hand goes with its level, so the reference turns false, and letting go
    // afterwards puts nothing into the new one.
    EXPECT_FALSE(held);
    EXPECT_EQ(Engine::Scenes::GetAll<Gear>().size(), 4);
    EXPECT_EQ(Variable<float>("$broken"), 0);
}

TEST_F(GearTrainTest, APoppedGearCannotBeCaughtAndGoesEvenInAPause) {
    gears->LoadLevel(); // The old shaft of that name lasts until the end of this frame.
    // For this frame two shafts have the name, and the command has to take the new one. "TrayTop"
    // is refused because the command looks in the box alone.
    RunCommand("popup_gear Cracked");
    RunCommand("popup_gear TrayTop");
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("no shaft \"TrayTop\"")));
    RunFrames();
    Lift("Cracked");
    EXPECT_FALSE(On("Cracked").HasChildGear() || gears->PressedGear());
    // The popped gear has left its shaft but still exists while it goes, so it is counted here and
    // missing 2 s later.
    const std::size_t withIt = Engine::Scenes::GetAll<Gear>().size();
    // With the scale at 0, the way out of a popped gear has to run on time that a pause does not
    // stop.
    Time::SetScale(0);
    RunSeconds(2.1);
    EXPECT_EQ(Engine::Scenes::GetAll<Gear>().size(), withIt - 1);
}

TEST_F(GearTrainTest, ADiscReportsItsShaftAndTheNeedleShowsIt) {
    Load("RouteDisc");
    Drag(At("TrayBottom"), At("Output"), 0);
    EXPECT_EQ(Variable<float>("$discIdx"), 1);
    // Discs count from 1 and the array from 0. Numbers without a position, 3 and -1, send the
    // needle to the empty place. The order makes it leave that place and return to it.
    for (const auto& [disc, angles] : {std::pair("1", gears->needlePosArr[0]),
                                       {"3", gears->needleEmptyPos},
                                       {"2", gears->needlePosArr[1]},
                                       {"-1", gears->needleEmptyPos}}) {
        EXPECT_NEAR(RunCommand(std::string("move_needle ") + disc), gears->needleDuration, 0.05);
        EXPECT_EQ(gears->needle->Transform().LocalAngles(), angles);
    }
}

TEST_F(GearTrainTest, ClosingUndoesOpening) {
    // The fixture has opened the cover and the tray, so this is the open state: a transparent
    // cover and a stick at -90 degrees.
    EXPECT_EQ(gears->cover->color.a, 0);
    EXPECT_EQ(gears->coverStick->Transform().LocalAngle(), -90);
    // Each command holds the story until its movement is over, so the closed state can be checked
    // right after it.
    EXPECT_NEAR(RunCommand("close_gear_cover"), 3, 0.1);
    EXPECT_NEAR(RunCommand("close_gear_panel"), 1, 0.1);
    EXPECT_EQ(gears->cover->color.a, 1);
    EXPECT_EQ(gears->cover->Transform().LocalPosition(), gears->coverDownPos);
    EXPECT_EQ(gears->coverStick->Transform().LocalAngle(), 0);
    EXPECT_FALSE(gears->panel->IsActive());
}

} // namespace
} // namespace Orvane
