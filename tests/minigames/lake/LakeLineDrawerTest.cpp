#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/render/Picture.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "minigames/lake/LakeTest.h"

#include <fmt/format.h>

#include <set>

namespace Orvane {
namespace {

using Obstacle = LakeLineDrawer::Obstacle;

class LakeLineDrawerTest : public LakeTest {
protected:
    LakeLineDrawerTest() {
        lake->obstacles.clear();
        lake->targetPoints.clear();
        lake->targetPoints.reserve(4); // So that the targets that a test holds stay where they are.
    }

    /// A click on a local point of the lake.
    void ClickAt(Vec2 local) {
        MovePointer(OnScreen(local));
        Press();
        RunFrames();
        Release();
    }

    /// Grid column and row of a local point, with the pan at rest.
    Vec2 GridOf(Vec2 local) const { return (local + lake->fieldSize / 2) / lake->Cell(); }

    Target& AddTarget(Vec2 local, std::string node = "") {
        Target target;
        target.name = "lake.target.worry";
        target.gridPosition = GridOf(local);
        target.color = {1, 0.4f, 0.3f, 1};
        target.foundDialogueNode = std::move(node);
        lake->targetPoints.push_back(target);
        return lake->targetPoints.back();
    }

    std::string TextOf(std::size_t index) const { return lake->FloatingTexts().at(index).textComponent->GetText(); }
};

TEST_F(LakeLineDrawerTest, PansWithinBoundsThatAreWiderUpward) {
    for (int press = 0; press < 50; ++press)
        lake->MoveRight();
    EXPECT_FLOAT_EQ(lake->fieldOffset.x, 32);
    for (int press = 0; press < 50; ++press)
        lake->MoveUp();
    EXPECT_FLOAT_EQ(lake->fieldOffset.y, 34);
    lake->MoveDown();
    EXPECT_FLOAT_EQ(lake->fieldOffset.y, 32) << "the way down is bounded at 32";
    lake->fieldOffset.y = 33;
    lake->MoveDown();
    EXPECT_FLOAT_EQ(lake->fieldOffset.y, 32);
    lake->fieldOffset = {-32, -32};
    lake->MoveLeft();
    lake->MoveDown();
    EXPECT_EQ(lake->fieldOffset, Vec2(-32, -32));

    // The brass keys are the same moves.
    const SceneObject& right = lake->rightButton->Object();
    Click(*right.GetInParents<Engine::Canvas>()->ToScreen(right.Transform().Position()));
    EXPECT_FLOAT_EQ(lake->fieldOffset.x, -31);
}

// The grid's cell is about as long as a step, so a pan that jumped would leave the same grid in the same place.
TEST_F(LakeLineDrawerTest, APanIsSetAtOnceAndTheFieldGlidesToIt) {
    const Vec2 middle = GridOf({0, 0});
    lake->MoveRight();
    EXPECT_FLOAT_EQ(lake->fieldOffset.x, 1);
    RunSeconds(0.1);
    const float halfway = lake->LocalOf(middle).x;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(lake->LocalOf(middle).x, 1);

    // A row's pan glides too, and a key pressed on the way goes on from where the field is drawn.
    Target& far = AddTarget({-9, 0});
    lake->MoveToTarget(far);
    RunSeconds(0.1);
    const float onTheWay = lake->LocalOf(middle).x;
    EXPECT_GT(onTheWay, 1.5f);
    lake->MoveUp();
    EXPECT_FLOAT_EQ(lake->LocalOf(middle).x, onTheWay);
    RunSeconds(0.25);
    EXPECT_EQ(lake->LocalOf(middle), lake->fieldOffset);
}

TEST_F(LakeLineDrawerTest, AClickDropsARippleWhoseRingRunsOutAndFades) {
    ClickAt({3, 2});
    ASSERT_EQ(lake->Ripples().size(), 1U);
    const auto ripple = lake->Ripples().front();
    EXPECT_NEAR(glm::distance(ripple.position, Vec2(3, 2)), 0, 0.05f);

    const auto lift = [&](float distance, float age) {
        return lake->GetRippleEffect(ripple.position.x + distance, ripple.position.y, ripple.startTime + age)
            .heightOffset;
    };
    EXPECT_FLOAT_EQ(lift(0, 0), 0) << "a fresh ripple lifts nothing";
    EXPECT_FLOAT_EQ(lift(2.4f, 0.8f), 0);
    EXPECT_FLOAT_EQ(lift(2.4f, 0.81f), 0) << "nor one past its life";
    EXPECT_GT(lift(1.2f, 0.2f), lift(0, 0.2f)) << "the ring has run 1.2 units";
    EXPECT_GT(lift(2.4f, 0.4f), lift(1.2f, 0.4f));
    EXPECT_NEAR(lake->CalculateEffectFactor(4, 4, 0.5f), std::exp(-2.0f), 1e-5f);

    ClickAt({3.5f, 2});
    const float both = lift(0.5f, 0.3f);
    const auto second = lake->Ripples().back();
    const float alone = lake->GetRippleEffect(3.5f, 2, second.startTime + 0.3f).heightOffset;
    EXPECT_GT(both, alone) << "two ripples lift by the sum of their lifts";
    RunSeconds(1);
    EXPECT_TRUE(lake->Ripples().empty());
}

// The pointer is over the wavy surface, which stands above the lake's level: a ring that started on the level beneath
// it would start farther from the eye, by more than a unit at the far side, and off the window at its far corners.
// A ring lifts the points, which the tint by height darkens; the light around them must still make it the brightest
// thing on the water, where a player clicked.
TEST_F(LakeLineDrawerTest, ARingLightsTheWaterItLifts) {
    const auto light = [this] {
        const Engine::Bitmap picture = Engine::Picture::Take();
        const Vec2 low = OnScreen({-2.5f, -2.5f}) / Vec2(1920, 1080);
        const Vec2 high = OnScreen({2.5f, 2.5f}) / Vec2(1920, 1080);
        double sum = 0;
        int count = 0;
        for (float y = low.y; y <= high.y; y += 0.002f)
            for (float x = low.x; x <= high.x; x += 0.002f) {
                const auto& pixel = picture.At(static_cast<int>(x * static_cast<float>(picture.width)),
                                               static_cast<int>((1 - y) * static_cast<float>(picture.height)));
                sum += pixel.r + pixel.g + pixel.b;
                ++count;
            }
        return count > 0 ? sum / count : 0;
    };
    const double still = light();
    ClickAt({0, 0});
    RunSeconds(0.3);
    const double rung = light();
    EXPECT_GT(rung, 1.25 * still) << still << " before the click"; // About 1.05 from the lift alone.
}

TEST_F(LakeLineDrawerTest, AClickRingsThePointOfTheSurfaceUnderThePointerAnywhereInTheWindow) {
    const std::vector<Vec2> places{{-9.5f, -9.5f}, {9.5f, -9.5f}, {-9.5f, 9.5f}, {9.5f, 9.5f}, {0, 0}};
    for (const Vec2& pan : {Vec2(0, 0), Vec2(20, -15), Vec2(-32, 34)}) {
        lake->fieldOffset = pan;
        for (const Vec2& place : places) {
            ClickAt(place);
            EXPECT_NEAR(glm::distance(lake->Ripples().back().position, place), 0, 0.1f)
                << "pan " << pan.x << "," << pan.y << " at " << place.x << "," << place.y;
        }
        RunSeconds(1);
    }

    // A feeling under the pointer at the far corner is found by the click itself.
    lake->fieldOffset = Vec2(0);
    const Target& far = AddTarget({9, 9});
    ClickAt({9, 9});
    EXPECT_TRUE(far.isFound);
}

// One press, one effect: the press that skips a line's typing and the one that finishes it are the line's, and a press
// on the list of finds, above its rows, is the list's. None of them rings the water.
TEST_F(LakeLineDrawerTest, APressOnALineOrOnTheListRingsNothing) {
    DialogController& dialogue = *DialogController::Instance();
    dialogue.StartDialogNode("Ask");
    ASSERT_TRUE(RunUntil([&] { return dialogue.GetDialogState() == LineSyncState::PlayText; }, 2));
    for (const char* press : {"skips the typing", "finishes the line"}) {
        ASSERT_TRUE(dialogue.IsDialogRunning()) << press;
        ClickAt({0, 0});
        EXPECT_TRUE(lake->Ripples().empty()) << press;
        RunSeconds(1);
    }
    ASSERT_FALSE(dialogue.IsDialogRunning());

    // The panel's round mark stands above the list's rows, 244 points above the middle of the list.
    const SceneObject& list = *emo->Object().FindDescendant("Found List");
    const Vec3 header = list.Transform().Position() + Vec3(0, 244 * list.Transform().Scale().y, 0);
    Click(*list.GetInParents<Engine::Canvas>()->ToScreen(header));
    RunFrames();
    EXPECT_TRUE(lake->Ripples().empty()) << "On the list";

    ClickAt({0, 0});
    EXPECT_EQ(lake->Ripples().size(), 1U);
}

TEST_F(LakeLineDrawerTest, PlacesTheSameObstaclesEveryGameAndAsManyAsTheLakeHolds) {
    lake->GenerateRandomObstacles();
    const std::vector<Obstacle> first = lake->obstacles;
    ASSERT_EQ(first.size(), 25U);
    lake->GenerateRandomObstacles();
    for (std::size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(lake->obstacles[index].gridPosition, first[index].gridPosition);
        EXPECT_EQ(lake->obstacles[index].displayText, "空");
        for (std::size_t other = 0; other < index; ++other)
            EXPECT_GE(glm::distance(first[index].gridPosition, first[other].gridPosition), 3.2f);
    }

    lake->maxObstacleCount = 26;
    lake->GenerateRandomObstacles();
    EXPECT_GE(lake->obstacles.size(), 26U);
    EXPECT_LE(lake->obstacles.size(), 36U);

    // A lake too small for them all starts with what it holds.
    lake->pointCount = 4;
    lake->maxObstacleCount = 50;
    lake->GenerateRandomObstacles();
    EXPECT_LT(lake->obstacles.size(), 50U);
    EXPECT_FALSE(lake->obstacles.empty());
    EXPECT_TRUE(log.Take("The lake holds only"));
}

/// A lake continued from a save is the first game of its run; one played through follows whatever drew before it.
TEST_F(LakeLineDrawerTest, AGamesRocksAndHintWordsStayWhateverWasDrawnBeforeIt) {
    lake->maxObstacleCount = 30; // More than the even spread holds, so that some are placed at random.
    Target target;
    target.mediumTexts = {"lake.hint.a", "lake.hint.b", "lake.hint.c", "lake.hint.d"};
    const auto gameAfter = [&](int otherDraws) {
        for (int draw = 0; draw < otherDraws; ++draw)
            Engine::Random::Value();
        lake->GenerateRandomObstacles();
        std::vector<std::string> drawn;
        for (const Obstacle& rock : lake->obstacles)
            drawn.push_back(fmt::format("{},{}", rock.gridPosition.x, rock.gridPosition.y));
        for (int hint = 0; hint < 8; ++hint)
            drawn.push_back(lake->ChooseHint(target, 3, "空"));
        return drawn;
    };
    const std::vector<std::string> first = gameAfter(0);
    EXPECT_EQ(gameAfter(25), first);
    EXPECT_EQ(gameAfter(1), first);
    EXPECT_GT(std::set(first.end() - 8, first.end()).size(), 1U) << "the hints are drawn";
}

TEST_F(LakeLineDrawerTest, ARingRaisesAnObstacleOnceAFrameAndLetsItSpeakOnceInTwoSeconds) {
    lake->obstacles.push_back({.gridPosition = GridOf({0, 0})});
    ClickAt({0, 0});
    const Obstacle& obstacle = lake->obstacles.front();
    EXPECT_FLOAT_EQ(obstacle.visibility, 0.2f) << "hit in the frame of the click";
    EXPECT_EQ(lake->CollisionEffects().size(), 1U);
    RunFrames(1);
    EXPECT_EQ(lake->CollisionEffects().size(), 2U);
    ASSERT_EQ(lake->FloatingTexts().size(), 1U);
    EXPECT_EQ(TextOf(0), "Nothing here.");
    EXPECT_EQ(lake->FloatingTexts().front().targetColor, lake->obstacleColor);

    RunSeconds(1);
    ClickAt({0, 0});
    EXPECT_EQ(lake->FloatingTexts().size(), 1U) << "still silent";
    RunSeconds(3);
    EXPECT_GT(obstacle.visibility, 0.2f);
    EXPECT_FLOAT_EQ(obstacle.riseProgress, 1);
    RunSeconds(8);
    EXPECT_FLOAT_EQ(obstacle.visibility, 0) << "sunk again, six seconds after its last hit";
}

// The last feeling found, a rock beside it has nothing near to hint at: while the find is announced, it rises unheard,
// whether the ring meets it in the find's own sweep or after.
TEST_F(LakeLineDrawerTest, ARockMetAsAFeelingIsFoundSaysNothingBesideIt) {
    const Target& sadness = AddTarget({0, 0});
    lake->obstacles.push_back({.gridPosition = GridOf({0, 0.5f})});
    lake->obstacles.push_back({.gridPosition = GridOf({0, 1.5f})});
    ClickAt({0, 0});
    RunSeconds(1);
    ASSERT_TRUE(sadness.isFound);
    EXPECT_GT(lake->obstacles[0].visibility, 0);
    EXPECT_GT(lake->obstacles[1].visibility, 0);
    ASSERT_EQ(lake->FloatingTexts().size(), 1U);
    EXPECT_EQ(TextOf(0), "Worry");

    RunSeconds(2);
    ClickAt({0, 0.5f});
    RunFrames(1);
    ASSERT_EQ(lake->FloatingTexts().size(), 2U) << "A ring of its own, later, finds the rock's word again";
    EXPECT_EQ(TextOf(1), "Nothing here.");
}

// A player looks up a while after clicking: the hint is still there, beside its rock, and a second ring at the rock
// tells anew in its place.
TEST_F(LakeLineDrawerTest, AHintStaysBesideItsRaisedRockUntilReadAndANewOneTakesItsPlace) {
    lake->obstacles.push_back({.gridPosition = GridOf({0, 0})});
    AddTarget({0, 4.5f}).closeTexts = {"lake.hint.close"};
    ClickAt({0, 0});
    RunSeconds(3);
    ASSERT_EQ(lake->FloatingTexts().size(), 1U);
    const auto& hint = lake->FloatingTexts().front();
    EXPECT_GT(hint.currentAlpha, 0.5f) << "three seconds on";
    EXPECT_GT(lake->obstacles.front().visibility, 0.9f);
    const Vec2 rock = OnScreen({0, 0});
    const Vec2 words = viewCamera()->WorldToScreen(hint.textComponent->Transform().Position());
    EXPECT_LT(glm::distance(rock, words), 200) << "beside its rock";

    ClickAt({0, 0});
    RunFrames(2);
    ASSERT_EQ(lake->FloatingTexts().size(), 1U) << "one hint to a rock";
    EXPECT_LT(lake->FloatingTexts().front().startTime, LakeLook::Now());
    EXPECT_GT(lake->FloatingTexts().front().startTime, LakeLook::Now() - 0.1f) << "the new one";
    RunSeconds(4.2f);
    EXPECT_TRUE(lake->FloatingTexts().empty());
}

// What lies past the window's edge is not drawn, so a ring that reaches it there neither raises nor finds it.
TEST_F(LakeLineDrawerTest, ARingMeetsNothingBeyondTheWindowsEdge) {
    const float edge = lake->visibleAreaSize / 2;
    lake->obstacles.push_back({.gridPosition = GridOf({-2, edge + 0.5f})});
    AddTarget({2, edge + 0.5f});
    ClickAt({0, edge - 2});
    RunSeconds(1);
    EXPECT_LE(lake->obstacles.front().lastRippleTime, 0);
    EXPECT_FALSE(lake->targetPoints.front().isFound);

    lake->fieldOffset.y = -1; // Both come in.
    ClickAt({0, edge - 3});
    RunSeconds(1);
    EXPECT_GT(lake->obstacles.front().lastRippleTime, 0);
    EXPECT_TRUE(lake->targetPoints.front().isFound);
}

// At ten frames a second, and in quick-forward too, where a ring may end in its second frame, out of reach of all that
// its first frames swept.
TEST_F(LakeLineDrawerTest, ASlowFrameSkipsNothingThatTheRingPassed) {
    frameSeconds = 0.1;
    struct Case {
        float timeScale;
        float obstacleAway;
        float targetAway;
    };
    for (const Case& each : {Case{1, 3.3f, 3.3f}, Case{5, 3.5f, 3.7f}}) {
        Engine::Time::SetScale(each.timeScale);
        ClickAt({0, 0});
        ASSERT_EQ(lake->Ripples().size(), 1U);
        const Vec2 centre = lake->Ripples().front().position;
        lake->obstacles = {{.gridPosition = GridOf(centre + Vec2(each.obstacleAway, 0))}};
        lake->targetPoints.clear();
        AddTarget(centre + Vec2(0, each.targetAway));
        RunSeconds(1);
        EXPECT_GT(lake->obstacles.front().lastRippleTime, 0) << each.timeScale << " times as fast";
        EXPECT_TRUE(lake->targetPoints.front().isFound) << each.timeScale << " times as fast";
    }
    Engine::Time::SetScale(1);
}

TEST_F(LakeLineDrawerTest, HintsTellTheBandOfTheNearestHiddenTarget) {
    Target target;
    target.mediumTexts = {"lake.hint.medium"};
    target.farTexts = {"lake.hint.far"};
    target.extremelyFarTexts = {"lake.hint.extremelyFar"};
    const std::string fallback = "空";
    const std::vector<std::pair<float, std::string>> cases{
        {1, "lake.hint.medium"}, {3, "lake.hint.medium"},          {6, "lake.hint.medium"},
        {7, "lake.hint.far"},    {9.5f, "lake.hint.extremelyFar"}, {40, "lake.hint.extremelyFar"}};
    for (const auto& [distance, hint] : cases)
        EXPECT_EQ(lake->ChooseHint(target, distance, fallback), hint) << distance;
    EXPECT_EQ(lake->ChooseHint(Target{}, 1, fallback), "空");

    // At exactly the influence radius the target still answers, with no influence; beyond it the obstacle does.
    lake->obstacles.push_back({.gridPosition = GridOf({0, 0})});
    Target& near = AddTarget({5, 0});
    near.mediumTexts = {"lake.hint.medium"};
    Target& tied = AddTarget({-5, 0});
    tied.mediumTexts = {"lake.hint.far"};
    ClickAt({0, 0});
    ASSERT_EQ(lake->FloatingTexts().size(), 1U);
    EXPECT_EQ(TextOf(0), "A faint current, close by.") << "the earlier of two at one distance";
    EXPECT_EQ(lake->FloatingTexts().front().targetColor, lake->collisionEffectColor);
    EXPECT_FLOAT_EQ(lake->CollisionEffects().front().targetInfluence, 0);
}

TEST_F(LakeLineDrawerTest, FindsAreToldToTheStoryInOrderOnceEachWhenNoDialogueRuns) {
    AddTarget({0, 0.2f}, "Found");
    AddTarget({0, -0.2f}, "Found");
    DialogController::Instance()->StartDialogNode("Chat");
    ClickAt({0, 0});
    EXPECT_TRUE(lake->targetPoints[0].isFound && lake->targetPoints[1].isFound) << "one ring finds both";
    EXPECT_EQ(lake->PendingNodes().size(), 3U) << "while Chat runs";
    EXPECT_EQ(lake->TargetTriggerRipples().size(), 2U);

    ASSERT_TRUE(RunUntil([&] { return Count("$complete") > 0; }, 10));
    EXPECT_EQ(Count("$found"), 2) << "each find before the completion";
    RunSeconds(3);
    EXPECT_EQ(Count("$complete"), 1);
    EXPECT_TRUE(lake->PendingNodes().empty());
}

TEST_F(LakeLineDrawerTest, AFoundTargetGetsAButtonThatBringsItToTheMiddle) {
    Target& first = AddTarget({-5, 1});
    first.gridPosition = {0, 40};
    Target& unnamed = AddTarget({0, 0});
    unnamed.name = "";
    lake->fieldOffset = {40, 0};
    ClickAt({0, 0});
    RunSeconds(1.1); // Until the rings have gone, whose crests would stand between the pointer and the next spot.
    lake->fieldOffset = {0, 0};
    ClickAt({0, 0});
    const auto buttons = lake->targetButtonsParent->Children();
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons[0]->GetInChildren<Engine::Text>()->GetText(), "Worry");
    EXPECT_EQ(buttons[1]->GetInChildren<Engine::Text>()->GetText(), "A feeling") << "an empty name";
    EXPECT_EQ(buttons[0]->Get<Engine::Image>()->color, first.color);

    RunFrames(2);                                  // For the list to lay its rows out.
    const Vec2 wanted(32, 40 - 40 * lake->Cell()); // Column 0, as far as the bound lets it.
    for (int press = 0; press < 2; ++press) {
        Click(*buttons[0]->GetInParents<Engine::Canvas>()->ToScreen(buttons[0]->Transform().Position()));
        EXPECT_FLOAT_EQ(lake->fieldOffset.x, wanted.x);
        EXPECT_FLOAT_EQ(lake->fieldOffset.y, wanted.y);
    }
}

// The list tells how many are left: a row for each hidden target, which its button takes when it is found.
TEST_F(LakeLineDrawerTest, TheListHoldsARowForEachTargetStillHidden) {
    AddTarget({-5, 0});
    AddTarget({5, 0}).name = "lake.target.calm";
    AddTarget({0, 6});
    lake->InitializeTargetButtons();
    RunFrames(1);
    const auto labels = [&] {
        std::vector<std::string> shown;
        for (SceneObject* row : lake->targetButtonsParent->Children())
            if (row->IsActive())
                shown.push_back(row->GetInChildren<Engine::Text>()->GetText());
        return shown;
    };
    EXPECT_EQ(labels(), (std::vector<std::string>{"Still to find", "Still to find", "Still to find"}));
    ClickAt({5, 0});
    EXPECT_EQ(labels(), (std::vector<std::string>{"Still to find", "Calm", "Still to find"}));
    RunSeconds(1.1);
    ClickAt({-5, 0});
    RunFrames(1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Worry", "Calm", "Still to find"}));
    EXPECT_EQ(lake->targetButtonsParent->ChildCount(), 3U) << "the rows that were taken have gone";
}

TEST_F(LakeLineDrawerTest, AFloatingTextFadesInGrowsAndGoes) {
    lake->textLifeTime = 1.5f; // The lake's own, which the view lengthens.
    lake->textFadeOutDuration = 0.5f;
    lake->CreateFloatingText({0, 0, 0}, "空", {1, 0, 0, 1}, false);
    const auto& text = lake->FloatingTexts().front();
    RunSeconds(0.15);
    EXPECT_NEAR(text.currentAlpha, 0.5f, 0.03f);
    EXPECT_NEAR(text.currentScale, 1.01f, 0.03f);
    RunSeconds(1.1);
    EXPECT_NEAR(lake->FloatingTexts().front().currentAlpha, 0.5f, 0.04f);
    EXPECT_FLOAT_EQ(lake->FloatingTexts().front().currentScale, 1.5f);
    RunSeconds(0.3);
    EXPECT_TRUE(lake->FloatingTexts().empty());
}

// As when one ring finds a feeling beside the obstacle that hints at it.
TEST_F(LakeLineDrawerTest, AFeelingsNameStandsClearOfAHintThatShowsWhereItAppears) {
    lake->CreateFloatingText({0, 1, 0}, "lake.hint.close", {1, 1, 1, 1}, false);
    RunSeconds(0.2);
    lake->CreateFloatingText({0.4f, 1, 0.2f}, "lake.target.worry", {1, 0.4f, 0.3f, 1}, true);
    lake->CreateFloatingText({-8, 1, -8}, "空", {1, 1, 1, 1}, false);
    EXPECT_EQ(lake->FloatingTexts().at(2).aside, Vec2(0)) << "far from the others";
    for (const float age : {0.0f, 0.4f, 1.0f}) {
        RunSeconds(age);
        const auto box = [&](std::size_t index) {
            return lake->FloatingTexts().at(index).textComponent->Object().Get<Engine::UiRect>()->WorldBounds();
        };
        EXPECT_GE(std::abs(box(1).Center().y - box(0).Center().y), (box(0).Size().y + box(1).Size().y) / 2) << age;
    }
}

} // namespace
} // namespace Orvane
