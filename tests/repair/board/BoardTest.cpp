/*
 * Drives the repair board in its real scene and checks which modules it knows, how they look and
 * what is saved. GoToBench comes first in the tests, because it switches the board on and picks
 * the module group; Board() and Module() dereference what they look up, so they need that step.
 * Some tests call the system directly, others write dialogue nodes whose commands reach the same
 * system. Results are read back from named scene objects, storage values, spoken lines and the
 * log.
 */
#include "engine/assets/Assets.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"
#include "game/dialogue/DialogController.h"
#include "repair/BenchTest.h"
#include "repair/board/BodyModuleQuindleCommand.h"

namespace Orvane::FixSystem {
namespace {

namespace Command = BodyModuleQuindleCommand;
using testing::ElementsAre;

// Adds a way to measure the head's motion, which the breathing and pain tests compare by axis.
class BoardTest : public Testing::BenchTest {
protected:
    /// The farthest that the head strays from its rest in that time.
    Vec3 HeadReach(double seconds) {
        Vec3 reach{0};
        // The predicate returns false on purpose: the run lasts its full time and the lambda
        // serves to sample the position, so the result of RunUntil is of no interest.
        RunUntil(
            [&] {
                // The maximum is taken per axis, so x and y may come from different moments.
                // Absolute values make a swing to either side count, with the local origin as the
                // rest.
                reach = glm::max(reach, glm::abs(Named("Head Module Group").Transform().LocalPosition()));
                return false;
            },
            seconds);
        return reach;
    }
};

// An empty group name leaves the board without modules until SwitchModuleGroup is called.
TEST_F(BoardTest, KnowsOnlyTheModulesOfTheGroupLastSwitchedIn) {
    GoToBench("");
    EXPECT_FALSE(Board().FindBodyModuleByName("Engine"));
    EXPECT_FALSE(Named("Head Module Group").IsActive());

    Board().SwitchModuleGroup(ModuleState::Head);
    // A state with no group must throw and leave the current one alone: the checks below still
    // find the head's modules and a stored state of 1.
    EXPECT_THROW(Board().SwitchModuleGroup(static_cast<ModuleState>(2)), std::out_of_range);

    EXPECT_TRUE(Board().FindBodyModuleByName("Eye"));
    // Lookup is case-sensitive.
    EXPECT_FALSE(Board().FindBodyModuleByName("eye"));
    EXPECT_FALSE(Board().FindBodyModuleByName("Engine"));
    EXPECT_FALSE(Named("Body Module Group").IsActive());
    EXPECT_EQ(Storage().TryGetValue<float>("$data.ModuleSystemData.moduleState"), 1);
}

TEST_F(BoardTest, FindsTheNearestAvailableSocketWithinRange) {
    GoToBench("Body");
    // Engine sits at 20 and Gear at 21, each with its socket moved onto the module, so the
    // distances below can be read straight off the x values.
    for (const auto& [name, x] : {std::pair("Engine", 20.0f), std::pair("Gear", 21.0f)}) {
        Module(name).Transform().SetPosition(Vec3(x, 0, 0));
        Module(name).Object().Find("Socket")->Transform().SetLocalPosition(Vec3(0));
    }
    const auto found = [](float x) {
        const auto module = Board().TryFindClosestModule({x, 0, 0});
        return module ? module->data.moduleName : "none";
    };

    // At 20.75 Gear is 0.25 away and Engine 0.75. At 20.5 both are 0.5 away. At 22 Gear is exactly
    // 1 away, which is already too far.
    EXPECT_EQ(found(20.75f), "Gear");
    EXPECT_EQ(found(20.5f), "Engine") << "The earlier one wins a tie";
    EXPECT_EQ(found(22), "none") << "Exactly at the range";
    Command::SetSocketAvailable("Gear", false);
    // With Gear unavailable the search falls back to Engine, 0.75 away and still in range.
    EXPECT_EQ(found(20.75f), "Engine");
}

TEST_F(BoardTest, AnAlarmOutranksAHighlight) {
    GoToBench("Body");
    // A reference, so each check below sees the material of that moment.
    const auto& shown = Module("Fan").targetSpriteRenderer->material;
    const SceneObject& beacon = *Module("Fan").beacon;

    Command::ModuleHightLight("Fan", true);
    EXPECT_EQ(shown, Engine::Assets::Load<Engine::Material>("Materials/HighlightMaterial"));
    EXPECT_TRUE(beacon.IsActive());
    Command::ModuleAlarm("Fan", true);
    // Under an alarm, neither switching the highlight on nor off may change the material or light
    // the beacon. The loop ends with the highlight off, which is why lifting the alarm leaves no
    // material.
    for (const bool highlight : {true, false}) {
        Command::ModuleHightLight("Fan", highlight);
        EXPECT_EQ(shown, Engine::Assets::Load<Engine::Material>("Materials/AlarmMaterial"));
        EXPECT_FALSE(beacon.IsActive());
    }
    Command::ModuleAlarm("Fan", false);
    EXPECT_EQ(shown, nullptr);
}

TEST_F(BoardTest, CommandsForWhatIsNotThereDoNothing) {
    // Eye belongs to the head, so with the body switched in the commands that name it find no
    // module.
    GoToBench("Body", R"(
node Astray
    do ModuleAlarm Eye true
    do SetSocketAvailable Eye false
    do Temp_RemoveUF
    do Temp_RemoveChip
    do ModuleHightLight Eye true
)");
    ASSERT_TRUE(ReadNode("Astray"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre("Module Eye not found!"));
    // A removal that found nothing to remove must not be saved as done.
    EXPECT_EQ(Storage().TryGetValue<bool>("$data.ChipData.isChipRemoved"), false);

    // With no systems registered the five commands still have to run through, leaving five
    // mentions of the absent system in the log. Board() cannot be used from here on.
    SystemDic().Clear();
    EXPECT_TRUE(ReadNode("Astray"));
    EXPECT_EQ(log.Take("BodyModuleSystem"), 5);
}

TEST_F(BoardTest, AModuleThatIsCutOutStartsItsNodeAndIsGone) {
    GoToBench("Head", "node MemoryCutDown\n    Pell: Forgotten.\n");
    int cuts = 0;
    Framework::EnumEventSystem::Global().Register(EventEnum::CutEnd, Board(), [&] { ++cuts; });

    // The module leaves the board at once, before its node has been read.
    Module("Memory").OnCuttingDown();
    EXPECT_FALSE(Board().FindBodyModuleByName("Memory"));
    ASSERT_TRUE(ReadToEnd());

    EXPECT_EQ(cuts, 1);
    EXPECT_THAT(lines, ElementsAre("Forgotten."));
    // Switching the group in again must not bring the cut module back, hence the count after a
    // second switch.
    Board().SwitchModuleGroup(ModuleState::Head);
    EXPECT_EQ(Board().BodyModules().size(), 5U);
}

// The node of a cut must wait for a running dialogue, while the module itself goes immediately.
TEST_F(BoardTest, AModuleCutOutWhileALineIsUpStartsItsNodeOnceTheLineHasGone) {
    GoToBench("Head", "node Busy\n    Pell: Hold still.\nnode MemoryCutDown\n    Pell: Forgotten.\n");
    DialogController::Instance()->StartDialogNode("Busy");
    RunFrames(2);
    ASSERT_EQ(lines.size(), 1U);

    Module("Memory").OnCuttingDown();
    EXPECT_FALSE(Board().FindBodyModuleByName("Memory"));
    // Both conditions are needed: the count alone is met while the last line is still up, and a
    // stopped dialogue alone could be the gap between the two nodes.
    ASSERT_TRUE(ReadUntil([&] { return lines.size() == 2 && !DialogController::Instance()->IsDialogRunning(); }));
    EXPECT_THAT(lines, ElementsAre("Hold still.", "Forgotten."));
}

TEST_F(BoardTest, TheCutTextFlickersFromTheThresholdUntilItIsStopped) {
    GoToBench("Head");
    BodyModule& module = Module("Emo");
    // The picture and its text are built by hand under the names that InitReference looks for, so
    // it has to run after them.
    SceneObject& cutPicture = module.Object().CreateChild("Cut Pic");
    const auto& outline = cutPicture.Add<Engine::SpriteRenderer>();
    const auto& text = cutPicture.CreateChild("Cut Text").Add<Engine::SpriteRenderer>();
    module.InitReference();
    EXPECT_EQ(module.GetCutSpriteRenderer().Get(), &outline);
    EXPECT_EQ(module.GetCutTextSpriteRenderer().Get(), &text);
    // Waits up to three seconds for the text to be switched off, the visible sign of a flicker.
    const auto goesOut = [&] { return RunUntil([&] { return !text.IsEnabled(); }, 3); };

    module.UpdateCutProgress(0.39f);
    EXPECT_FALSE(goesOut());
    module.UpdateCutProgress(0.4f);
    // A further update past the threshold must not end a flicker that is under way.
    module.UpdateCutProgress(0.5f);
    EXPECT_TRUE(goesOut());
    // The wait above ended with the text switched off, so stopping must also switch it on again;
    // otherwise the next check would succeed at once.
    module.StopCutTextFlicker();
    EXPECT_FALSE(goesOut());
}

TEST_F(BoardTest, PainShakesTheHeadAndBreathingResumes) {
    GoToBench("Head", R"(
node Hold
    do StopHeadBreathing
node Breathe
    do StartHeadBreathing
node Wince
    do TriggerHeadPainShake
node Ache
    do StartHeadContinuousPain
node Ease
    do StopHeadContinuousPain
)");
    // Breathing is purely vertical and peaks near 0.02. The exact zero for x also proves that no
    // remnant of a shake is left.
    const auto expectBreathing = [this] {
        const Vec3 reach = HeadReach(2);
        EXPECT_EQ(reach.x, 0);
        EXPECT_NEAR(reach.y, 0.02, 0.001);
    };
    expectBreathing();
    ReadNode("Hold");
    // Holding the breath returns the head to its rest instead of freezing it where it was.
    EXPECT_EQ(HeadReach(1), Vec3(0));
    ReadNode("Breathe");
    expectBreathing();

    ReadNode("Wince");
    // The second shake starts on top of the first; the reach must stay between 0.04 and 0.10 and
    // the head must still find its way back.
    ReadNode("Wince");
    EXPECT_NEAR(HeadReach(0.6).x, 0.07, 0.03);
    expectBreathing();

    ReadNode("Ache");
    // Lets the continuous pain settle before its reach is measured.
    RunSeconds(3);
    EXPECT_NEAR(HeadReach(2).x, 0.045, 0.005);
    ReadNode("Ease");
    expectBreathing();
}

TEST_F(BoardTest, PartsComeOutAndGoBackIn) {
    GoToBench("Head", R"(
node Out
    do Temp_RemoveChip
    do Temp_RemoveUFCover
    do Temp_RemoveUFColor
    do Temp_RemoveUF
node In
    do Temp_InstallUF
    do Temp_InstallUFCover
    do Temp_InstallUFColor
    do Temp_InstallChip
)");
    // Out runs before In, since the parts start installed. IsActiveSelf reads a part's own flag,
    // so a part under a hidden parent is not mistaken for a removed one.
    for (const bool isIn : {false, true}) {
        ASSERT_TRUE(ReadNode(isIn ? "In" : "Out"));
        for (const char* part : {"Color/Chip", "UF/Module Pic", "UF/Socket", "Module Pic/Cover", "Module Pic/Color"})
            EXPECT_EQ(Named(part).IsActiveSelf(), isIn) << part;
        EXPECT_EQ(Module("UF").available, isIn);
    }
}

TEST_F(BoardTest, ASaveMadeOnTheBodyRemembersWhatIsMissingFromTheHead) {
    // The head is stripped first and left for the body, so at the moment of saving the missing
    // parts belong to a group that is not on the board.
    GoToBench("Head", R"(
node Strip
    do Temp_RemoveUF
    do Temp_RemoveUFCover
    do switch_fix_system_to Default
    do switch_fix_system_to BodyModule Body
    do auto_save
node Center
    stop
)");
    ASSERT_TRUE(ReadNode("Strip"));
    Reboot();
    Continue();

    EXPECT_TRUE(Board().FindBodyModuleByName("Engine"));
    // The missing parts show up when the head is switched in after loading. Color and chip were
    // never removed and must be back, so the save has to tell the parts apart.
    Board().SwitchModuleGroup(ModuleState::Head);
    EXPECT_FALSE(Named("UF/Socket").IsActive());
    EXPECT_FALSE(Module("UF").available);
    EXPECT_FALSE(Named("Module Pic/Cover").IsActiveSelf());
    EXPECT_TRUE(Named("Module Pic/Color").IsActiveSelf());
    EXPECT_TRUE(Named("Color/Chip").IsActive());
}

} // namespace
} // namespace Orvane::FixSystem
