/*
 * Runs tweens on a small component in fixed frames of a sixteenth of a second and compares values
 * and callback notes at chosen moments. A tween starts by itself and plays on even if its handle
 * is dropped; it ends by finishing, by being killed or with its owner. The fixture therefore has
 * two owners: the dial's object, which some tests destroy, and the bystander, which outlives it.
 * Later tests put tweens into sequences, stack additive changes and animate materials and
 * transforms.
 */
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float kNear = 1e-3f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

class Dial : public Component {
public:
    float value = 0;
    Color color = Color::Clear();
};

// The flag is set only once the await resumes, so it tells a finished wait from one still pending.
// The bool must outlive the routine.
Routine WaitFor(Tween tween, bool* isOver) {
    co_await tween;
    *isOver = true;
}

class TweenTest : public Testing::EngineTest {
protected:
    TweenTest() { frameSeconds = 1.0 / 16; } // Sums exactly.

    Tween Linear(float end, float duration) {
        return Tweens::To(*dial, &Dial::value, end, duration).WithEase(Ease::Linear);
    }
    // The callback holds the fixture and its own copy of the text, and appends to notes each time
    // it runs, so the order and number of calls can be checked.
    Tween::Callback Note(std::string text) {
        return [this, text = std::move(text)] { notes.push_back(text); };
    }

    Tracked bystander;
    // Declared before the dial, which is added to this object during construction.
    Ref<SceneObject> object = SceneObject::Create("Dial");
    Ref<Dial> dial = object->Add<Dial>();
    std::vector<std::string> notes;
};

TEST(EasingTest, EveryCurveRunsWithoutAJumpFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Hold)
            continue;
        for (int step = 0; step < 1000; ++step) {
            const auto at = [ease](int place) { return Eased(ease, static_cast<float>(place) / 1000, 0.5f); };
            // Neighbouring points lie a thousandth apart, so 0.03 allows a slope of up to 30 but
            // no jump.
            ASSERT_NEAR(at(step), at(step + 1), 0.03f) << EnumName(ease) << " at " << step;
        }
    }
    // These curves leave the range from 0 to 1 on purpose, so the result must not be clamped.
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    EXPECT_GT(Eased(Ease::OutElastic, 0.15f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndEndsExactly) {
    const Tween tween = Tweens::To(*dial, &Dial::value, 0.1f, 1)
                            .WithDelay(0.5f)
                            .WhenStarted(bystander, Note("started"))
                            .WhenCompleted(bystander, Note("completed"));
    RunSeconds(0.25);
    // Set during the delay, this becomes the start. Half a second into the movement the default
    // ease has covered 1 - 0.5 * 0.5 = 0.75 of the way from 100.1 to 0.1, which leaves 25.1.
    dial->value = 100.1f;
    EXPECT_THAT(notes, ElementsAre());
    RunSeconds(0.75);
    EXPECT_NEAR(dial->value, 25.1f, kNear);
    RunSeconds(0.5);
    EXPECT_EQ(dial->value, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(notes, ElementsAre("started", "completed"));
}

TEST_F(TweenTest, Loops) {
    struct Case {
        Looping looping;
        float inSecondLoop;
        float atEnd;
    };
    // After 1.25 seconds the second loop is a quarter done: 1 from the start again, 4 - 1 = 3 on
    // the way back, or 4 + 1 = 5 on top of the first loop.
    for (const Case& loop : {Case{Looping::Restart, 1, 4}, {Looping::PingPong, 3, 0}, {Looping::Incremental, 5, 8}}) {
        dial->value = 0;
        const Tween tween = Linear(4, 1).Loop(2, loop.looping);
        RunSeconds(1.25);
        EXPECT_NEAR(dial->value, loop.inSecondLoop, kNear);
        RunSeconds(1);
        EXPECT_EQ(dial->value, loop.atEnd);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessDurationsStandStillAndEmptyOnesEndEvenInAPause) {
    const Tween still = Linear(1, kEndless).LoopForever(Looping::Incremental);
    RunSeconds(1);
    // An endless duration has no end to jump to, so completing it changes nothing and it has to be
    // killed.
    still.Complete();
    EXPECT_TRUE(still.IsPlaying());
    EXPECT_EQ(dial->value, 0);
    still.Kill();

    Time::SetScale(0);
    // A duration of zero, below zero or not a number counts as empty. Such a tween reaches its end
    // in one frame, although time stands still and it was told to loop forever.
    for (const float duration : {0.0f, -1.0f, std::nanf("")}) {
        dial->value = 0;
        const Tween instant = Linear(1, duration).LoopForever();
        RunFrames();
        EXPECT_FALSE(instant.IsActive());
        EXPECT_EQ(dial->value, 1);
    }
}

TEST_F(TweenTest, FollowsItsOwnTimeScaleAndTheGames) {
    // One unit a second at three times the speed gives 3. The paused second and the one with the
    // game's time stopped add nothing.
    const Tween tween = Linear(100, 100).SetTimeScale(3);
    RunSeconds(1);
    tween.Pause();
    RunSeconds(1);
    tween.Resume();
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(dial->value, 3, kNear);
    tween.InUnscaledTime();
    RunSeconds(1);
    EXPECT_NEAR(dial->value, 6, kNear);
    // Goes back to the start value 0 but keeps the tween's settings: 1.5 in half a second needs
    // both the factor of 3 and unscaled time, as the game's time is still stopped.
    tween.Restart();
    RunSeconds(0.5);
    EXPECT_NEAR(dial->value, 1.5f, kNear);
}

TEST_F(TweenTest, AWaitEndsOnCompletionOnAKillAndWithTheOwner) {
    // Destroying the object comes last because the other endings need it alive. The bystander owns
    // the routine, so the wait can resume even then, and only the first ending counts as a
    // completion.
    const std::vector<std::function<void(Tween)>> endings{
        [](const Tween& tween) { tween.Complete(); }, [](const Tween&) { Tweens::KillAll(); },
        [&](const Tween&) { Tweens::KillOn(*object); }, [&](const Tween&) { object->DestroyNow(); }};
    for (const auto& end : endings) {
        bool isOver = false;
        const Tween tween = Linear(1, 100).WhenCompleted(bystander, Note("completed"));
        Routines::Start(bystander, WaitFor(tween, &isOver));
        RunFrames(2);
        EXPECT_FALSE(isOver);
        end(tween);
        RunFrames();
        EXPECT_TRUE(isOver);
    }
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, NothingRunsAfterItsOwnerIsGone) {
    auto listener = std::make_unique<Tracked>();
    // The tween belongs to the bystander and plays on, but its callback is tied to the listener
    // and goes with it.
    Tweens::Value(bystander, 0, 1, 1, [](float) {}).WhenCompleted(*listener, Note("deaf"));
    listener.reset();
    Tweens::Shake(object->Transform(), 5, 1);
    // The object is gone after 0.25 seconds, and the dial's member with it. The sequence belongs
    // to the bystander, so its call still comes at 0.5 + 1 = 1.5 seconds.
    Tweens::Sequence(bystander).AppendWait(0.5f).Append(Linear(1, 1)).AppendCall(Note("sequence"));
    const Tween doomed = Linear(1, 1).WhenStarted(bystander, [&] { object->DestroyNow(); }).WithDelay(0.25f);
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("sequence"));

    const Tween survivor = Tweens::After(bystander, 1, Note("too late"));
    Restart();
    // A handle kept across the restart refers to nothing, so completing it must not run the
    // callback.
    survivor.Complete();
    EXPECT_FALSE(doomed.IsActive() || survivor.IsActive());
    EXPECT_THAT(notes, ElementsAre("sequence"));
}

TEST_F(TweenTest, CallbacksMayThrowKillAndStartTweens) {
    Tweens::Value(bystander, 0, 1, 5, [](float) { throw std::runtime_error("bad setter"); });
    Tweens::After(bystander, 0, [] { throw std::runtime_error("bad callback"); });
    Tweens::After(bystander, 0.5f, [&] {
        // This kills the callback's own tween and the one due at the same moment, which must then
        // stay silent. The hundred new ones start while tweens are being updated and must all
        // survive that.
        Tweens::KillAll();
        for (int count = 0; count < 100; ++count)
            Linear(7, 0.25f);
    });
    Tweens::After(bystander, 0.5f, Note("killed"));
    RunSeconds(1);
    // Logged once, although eight frames pass before everything is killed: a tween whose setter
    // throws is not run again.
    EXPECT_EQ(log.Take("bad setter"), 1);
    EXPECT_EQ(log.Take("bad callback"), 1);
    EXPECT_EQ(dial->value, 7);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, ASequencePlaysItsMembersAtTheirTimes) {
    // The members run from 0 to 1 and from 1.5 to 2.5. The joined fade starts with the second, at
    // 1.5, and lasts until 3.5, which is where the appended call falls. At 2 seconds the dial is
    // halfway from 10 to 20, and the fade has done a quarter.
    Tweens::Sequence(*dial)
        .Append(Linear(10, 1))
        .AppendWait(0.5f)
        .Append(Linear(20, 1))
        .Join(Tweens::Fade(*dial, 1, 2).WithEase(Ease::Linear))
        .AppendCall(Note("last"))
        .InsertCall(0.5f, Note("first"))
        .WhenCompleted(bystander, Note("completed"));
    RunSeconds(2);
    EXPECT_NEAR(dial->value, 15, kNear);
    EXPECT_NEAR(dial->color.a, 0.25f, kNear);
    RunSeconds(1);
    dial->value = -1;
    EXPECT_THAT(notes, ElementsAre("first"));
    RunSeconds(0.5);
    EXPECT_EQ(dial->value, -1) << "A finished member writes no more";
    EXPECT_THAT(notes, ElementsAre("first", "last", "completed"));
}

TEST_F(TweenTest, ASequenceLoopsAndTakesAnEndlessMemberWithIt) {
    const Tween twice =
        Tweens::Sequence(*dial).Append(Linear(2, 0.5f)).Append(Linear(6, 0.5f)).AppendCall(Note("lap")).Loop(2);
    RunSeconds(1.25);
    // A quarter second into the second lap the first member is halfway from 0 to 2, so the lap
    // began again from the value read in the first.
    EXPECT_NEAR(dial->value, 1, kNear);
    twice.Complete();
    EXPECT_EQ(dial->value, 6);
    EXPECT_THAT(notes, ElementsAre("lap", "lap"));

    const Tween member = Linear(8, 1).LoopForever(Looping::PingPong);
    const Tween endless = Tweens::Sequence(*dial).Append(member);
    RunSeconds(3.5);
    endless.Kill();
    RunSeconds(0.25);
    // The member swings between 6 and 8. At 3.5 seconds it is halfway back, at 7, and killing the
    // sequence stops it there.
    EXPECT_NEAR(dial->value, 7, kNear);
    EXPECT_FALSE(member.IsActive());
}

TEST_F(TweenTest, AdditiveChangesAddUp) {
    Tweens::TintAdditive(*dial, Color::White(), 1).WithEase(Ease::Linear);
    Tweens::MoveBy(object->Transform(), {0, 3, 0}, 1);
    RunSeconds(0.5);
    // The first tint adds 1 in all. This one starts from 0.5 + 0.0625 = 0.5625 and takes that much
    // away, which leaves 0.4375.
    Tweens::TintAdditive(*dial, Color::Clear(), 1);
    Tweens::MoveBy(object->Transform(), {1, -1, 0}, 1);
    RunSeconds(1);
    EXPECT_NEAR(dial->color.a, 0.4375f, kNear); // It read its start one step after the first was half done.
    EXPECT_NEAR(glm::distance(object->Transform().Position(), {1, 2, 0}), 0, kNear);
}

TEST_F(TweenTest, AMaterialParameterChangesTheRenderersOwnCopyAndNotTheSharedOne) {
    const auto shared = std::make_shared<Material>();
    shared->SetFloat("_Glow", 2);
    auto& renderer = object->Add<SpriteRenderer>();
    renderer.material = shared;
    const Tween tween = Tweens::Parameter(renderer, "_Glow", 6, 1).WithEase(Ease::Linear);
    RunSeconds(0.5);
    // Read through the renderer, since the tween gives it a material of its own; the shared one
    // keeps its 2.
    EXPECT_NEAR(renderer.material->GetFloat("_Glow"), 4, kNear);
    EXPECT_EQ(shared->GetFloat("_Glow"), 2);

    object->DestroyNow();
    RunFrames();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TurnsGoTheShortWayAndSpinsStayExact) {
    Transform& transform = object->Transform();
    transform.SetLocalAngle(350);
    // From 350 to 30 the short way is 40 forwards, so halfway is 370, the same direction as 10.
    Tweens::TurnLocal(transform, {0, 0, 30}, 1).WithEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(DeltaAngle(10, transform.LocalAngle()), 0, kNear);
    RunSeconds(0.5);

    // A quarter second covers 250000.25 turns. The whole ones must drop out exactly, leaving 30 -
    // 90 = -60; a float holding the full angle would move in steps of 8 degrees.
    Tweens::Spin(transform, -360, 1).WithEase(Ease::Linear).LoopForever(Looping::Incremental).SetTimeScale(1'000'001);
    RunSeconds(0.25);
    EXPECT_NEAR(DeltaAngle(-60, transform.LocalAngle()), 0, kNear);
}

TEST_F(TweenTest, AShakeSwingsAndLeavesNoDrift) {
    const auto distance = [&] { return glm::length(object->Transform().Position()); };
    Tweens::Shake(object->Transform(), 1, 2, 4);
    RunSeconds(0.25);
    EXPECT_NEAR(distance(), 2, kNear);
    // Starts while the first shake holds the object 2 units away and is killed before its end.
    // Back at 0, neither has left its offset behind.
    const Tween second = Tweens::Shake(object->Transform(), 9, 5);
    RunSeconds(1);
    second.Kill();
    EXPECT_NEAR(distance(), 0, kNear);
}

} // namespace
} // namespace Engine
