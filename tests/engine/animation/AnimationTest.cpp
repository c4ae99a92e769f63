/*
 * Plays keyed tracks and timed signals from small JSON texts and checks the poses, fields and
 * calls that come of them. A fixture helper writes the controller or timeline first, then a
 * template that names it, instantiates that and gives back the playing component. Puppet sits on
 * the same object: its fields are targets for the tracks, and what it has heard shows which
 * signals and stop calls came, and in what order.
 */
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Puppet : public Component, public TimelineReceiver {
public:
    void OnSignal(TimelinePlayer& /*origin*/, const TimelineSignal& signal) override { heard.push_back(signal.name); }
    void NoteStop() { heard.emplace_back("(stopped)"); }
    void Vanish() { Object().DestroyNow(); }

    Color color;
    std::string mood;
    Ref<SceneObject> friendOf;
    std::vector<std::string> heard;
    // The JSON names these fields in tracks and these methods in the timeline's events. friendOf
    // is here to be refused, as a reference cannot be keyed.
    REFLECT(Puppet, (), color, mood, friendOf, NoteStop, Vanish);
};

class Animating : public Testing::EngineTest {
protected:
    Animating() {
        // A sixteenth is exact in binary, so frames add up to 0.25, 0.5 and 1 without rounding and
        // poses can be compared with EXPECT_EQ.
        frameSeconds = 1.0 / 16;
        RegisterAnimationTypes();
        RegisterTypes<Puppet>();
    }

    void Make(const std::string& component) {
        content.Write("Puppet.template.json",
                      R"({"children": [{"name": "Arm"}], "components": {"Puppet": {}, )" + component + "}}");
        puppet = Assets::Load<Template>("Puppet")->Instantiate()->Get<Puppet>();
    }
    Animator& Animate(std::string_view controller) {
        content.Write("Animation/Show.animator.json", controller);
        Make(R"("Animator": {"controller": "Show"})");
        return *puppet->Object().Get<Animator>();
    }
    TimelinePlayer& Direct(std::string_view timeline) {
        content.Write("Timelines/Show.timeline.json", timeline);
        Make(R"("TimelinePlayer": {"timeline": "Show", "stopped": [{"target": ".", "method": "NoteStop"}],
                "reactions": {"Wait": [{"target": ".", "method": "Pause"}],
                              "Die": [{"target": ".", "method": "Vanish"}]}})");
        return *puppet->Object().Get<TimelinePlayer>();
    }
    float X() const { return puppet->Transform().LocalPosition().x; }

    Ref<Puppet> puppet;
};

TEST_F(Animating, TracksKeyPosesAndFields) {
    Animate(R"({"states": {"Wave": {"loop": true, "tracks": {
        "Arm:rotation": [[0, 0], [1, 720, "InQuad"]],
        "Arm:active": [[0, true], [0.75, false]],
        "scale": [[0, 1], [1, [3, 5]]],
        "Puppet.color.a": [[0.25, 1], [0.75, 0]],
        "Puppet.mood": {"every": 0.5, "values": ["glad", "glum"]}}}}})");
    SceneObject& arm = puppet->Object().Child(0);
    EXPECT_EQ(puppet->mood, "glad");
    // At 0.5, InQuad gives 0.5 * 0.5 of 720, which is 180; scale is midway from 1 to [3, 5], so
    // (2, 3); alpha is midway between its keys at 0.25 and 0.75; and the mood has just moved to
    // its second value.
    RunSeconds(0.5);
    EXPECT_EQ(arm.Transform().LocalAngle(), 180);
    EXPECT_EQ(puppet->Transform().LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(puppet->color, Color::White().WithAlpha(0.5f));
    EXPECT_EQ(puppet->mood, "glum");
    RunSeconds(0.25);
    EXPECT_FALSE(arm.IsActive());

    // The state still has tracks for the arm. With the arm gone the others must go on: at 1 the
    // loop wraps and the mood is "glad" again.
    arm.DestroyNow();
    RunSeconds(0.25);
    EXPECT_EQ(puppet->mood, "glad");
}

TEST_F(Animating, StatesFollowPlayNextAndTriggers) {
    Animator& animator = Animate(R"({"triggers": {"Night": "Sleep", "Day": null}, "states": {
        "Sit": {"tracks": {"x": [[0, 1]]}},
        "Stretch": {"next": "Sit", "tracks": {"x": [[0, 2], [1, 3]]}},
        "Sleep": {"triggers": {"Day": "Stretch"}}}})");
    // Day leads nowhere from Sit, and Night is taken back before a frame can act on it, so Sit
    // stays.
    animator.SetTrigger("Day");
    animator.SetTrigger("Night");
    animator.ResetTrigger("Night");
    RunFrames(3);
    EXPECT_EQ(animator.StateName(), "Sit");
    animator.SetTrigger("Night");
    // Three frames give the earlier Day time to carry Sleep on to Stretch, had it been kept.
    RunFrames(3);
    EXPECT_EQ(animator.StateName(), "Sleep");
    animator.SetTrigger("Day");
    RunFrames();
    EXPECT_EQ(animator.StateLength(), 1);
    RunSeconds(1);
    EXPECT_EQ(X(), 1);

    // Save files hold this number.
    EXPECT_EQ(AnimatorController::HashOf("foobar"), -1080231576);
    EXPECT_TRUE(animator.Play(AnimatorController::HashOf("Stretch")));
    // Play poses at once, without waiting for a frame.
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(animator.Play("Dance"));
    animator.SetTrigger("Noon");
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("no state \"Dance\""), HasSubstr("no trigger \"Noon\"")));
    EXPECT_EQ(animator.StateName(), "Stretch");

    // With no controller the last pose stays; Stretch would have moved x to 2.5.
    animator.SetController(nullptr);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 2);
}

TEST_F(Animating, AFaultyFileIsReportedWithItsName) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("tracks": {"size": [[0, 1]]})", "expected position"},
        {R"("tracks": {"Marionette.mood": [[0, 1]]})", "no component type Marionette"},
        {R"("tracks": {"Puppet.age": [[0, 1]]})", "Puppet has no field age"},
        {R"("tracks": {"Puppet.color.x": [[0, 1]]})", "keyed alone"},
        {R"("tracks": {"Puppet.friendOf": [[0, "Arm"]]})", "cannot be keyed"},
        {R"("tracks": {"x": []})", "needs a key"},
        {R"("tracks": {"x": [[1, 0], [0, 1]]})", "must rise"},
        {R"("tracks": {"Leg:x": [[0, 1]]})", "\"Leg:x\" leads nowhere"},
        {R"("next": "Encore")", "no such state"}};
    for (const auto& [state, message] : cases) {
        Restart();
        Animate(R"({"states": {"Only": {)" + state + "}}}");
        RunFrames();
        // The file name and the reason must stand in the same message; other messages may come
        // with it.
        EXPECT_THAT(log.TakeProblems(), testing::Contains(AllOf(HasSubstr("Show.animator.json"), HasSubstr(message))));
    }
}

TEST_F(Animating, ATimelinePausesAtItsSignalAndStopsAtItsEnd) {
    TimelinePlayer& player = Direct(
        R"({"tracks": {"x": [[0, 0], [1, 100]]}, "signals": [[0, "Go"], [0.27, "Wait"], [0.28, "On"], [1, "Done"]]})");
    player.Play();
    // The frame from 0.25 to 0.3125 crosses both 0.27 and 0.28. Wait pauses the player at exactly
    // its own time, so x is 27 and On is held back until Resume.
    RunSeconds(2);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_FLOAT_EQ(X(), 27);
    EXPECT_THAT(puppet->heard, ElementsAre("Go", "Wait"));

    player.Resume();
    RunSeconds(1);
    player.Stop();
    EXPECT_THAT(puppet->heard, ElementsAre("Go", "Wait", "On", "Done", "(stopped)"));
    EXPECT_EQ(X(), 100);
    // After the stop the pose is left at 100, but the time is back at 0, which Evaluate then
    // shows.
    player.Evaluate();
    EXPECT_EQ(X(), 0);
}

TEST_F(Animating, ALoopingTimelinePlaysUntilItsObjectIsSwitchedOff) {
    TimelinePlayer& player = Direct(R"({"end": "Loop", "length": 1, "signals": [[0.5, "Tick"]]})");
    player.Play();
    // Ticks fall at 0.5 and 1.5; the next, at 2.5, is not reached.
    RunSeconds(2.25);
    puppet->Object().SetActive(false);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(puppet->heard, ElementsAre("Tick", "Tick", "(stopped)"));
}

TEST_F(Animating, ASignalMayDestroyThePlayer) {
    // Die destroys the player in the middle of its own signals while Late is due at the same
    // moment, so the player must not touch itself after that call.
    Direct(R"({"tracks": {"x": [[0, 0], [1, 1]]}, "signals": [[0.5, "Die"], [0.5, "Late"]]})").Play();
    RunSeconds(1);
    EXPECT_FALSE(puppet);
}

} // namespace
} // namespace Engine
