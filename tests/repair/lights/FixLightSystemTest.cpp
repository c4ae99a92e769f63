/*
 * Runs the repair room's lights through their script commands and reads the results off the lights
 * themselves. Each test loads a small scene, powers the system up by command or loads it already
 * on, then watches an intensity frame by frame to count how often it turns between rising and
 * falling. Timings are in game time, so the watching windows are chosen to end between two
 * expected turns.
 */
#include "repair/lights/FixLightSystem.h"

#include "app/Types.h"
#include "app/commands/Commands.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "game/RepairRegistry.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace Orvane::FixSystem {
namespace {

using Engine::Light2D;
using testing::Each;
using testing::ElementsAre;
using WaveType = RobotECGWave::WaveType;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// Colours are compared exactly, so the fractions are kept as divisions; this yellow is about (1,
// 0.92, 0.016), not (1, 1, 0).
constexpr Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};

class FixLightSystemTest : public Testing::EngineTest {
protected:
    // The types come first because the scenes name their components by type.
    FixLightSystemTest() {
        RegisterAllTypes();
        RegisterLightCommands(_commands);
    }

    void Load(const std::string& objects) {
        content.Write("Scenes/Lights.scene.json", R"({"objects": [)" + objects + "]}");
        Engine::Scenes::Load("Lights", Engine::LoadMode::Single);
        RunFrames();
    }

    // Every light at its defaults. The first small light's lens is on its parent; the second has none.
    void LoadRoom(std::string_view moreFields = "") {
        // The extra fields go in front of the system's own, so they must end with a comma. Every
        // light is loaded at intensity 0, so any brightness read later was put there by the
        // system.
        Load(fmt::format(R"(
            {{"name": "Lights", "components": {{"FixLightSystem": {{{0}
                "breathingLight": "/Breath", "ecgWave": "/Wave", "smallLights": ["/Lens/1", "/2"],
                "environmentLight": "/Room", "panelLight": "/Panel", "alarmLight": "/Alarm"}}}}}},
            {{"name": "Wave", "components": {{"LineRenderer": {{}}, "RobotECGWave": {{}}}}}},
            {{"name": "Lens", "components": {{"SpriteRenderer": {{}}}}, "children": [{{"name": "1", {1}}}]}},
            {{"name": "2", {1}}}, {{"name": "Breath", {1}}}, {{"name": "Room", {1}}},
            {{"name": "Panel", {1}}}, {{"name": "Alarm", {1}}})",
                         moreFields, R"("components": {"Light2D": {"intensity": 0}})"));
    }

    // Starts the command and returns without waiting for it. A handle that is no longer running
    // straight away means that the command ended in its first step.
    RoutineHandle Do(const std::string& command, const std::vector<std::string>& words = {}) {
        return Engine::Routines::Start(Engine::Application::Current(), _commands.Run(command, words));
    }

    void PowerUp() {
        const RoutineHandle sequence = Do("start_system");
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return !sequence.IsRunning(); }));
        RunSeconds(0.2);
    }

    static FixLightSystem& Lights() { return *SystemDic().Get<FixLightSystem>(); }
    static Light2D& Light(std::string_view name) { return *Engine::Scenes::Find(name)->Get<Light2D>(); }
    static Color Lens() { return Engine::Scenes::Find("Lens")->Get<Engine::SpriteRenderer>()->color; }

    // What an intensity did during a watch. The limits start far outside the intensities used
    // here, so the first reading replaces both.
    struct Swing {
        float low = 100;
        float high = -100;
        int turns = 0;
    };

    // Compares the intensity before and after each frame until the time is up. A turn is a change
    // whose sign is opposite to that of the last change: 0, 0.5, 1, 1, 0.5 has one turn.
    Swing Watch(std::string_view name, double seconds) {
        Swing swing;
        float direction = 0;
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            const float before = Light(name).intensity;
            RunFrames();
            const float now = Light(name).intensity;
            swing.low = std::min(swing.low, now);
            swing.high = std::max(swing.high, now);
            // Frames without a change are skipped, so a pause at the top neither counts as a turn
            // nor hides the one after it. The direction starts at 0, which keeps the first change
            // from counting.
            if (now != before)
                swing.turns += std::exchange(direction, now - before) * (now - before) < 0 ? 1 : 0;
        }
        return swing;
    }

private:
    CommandTable _commands;
};

TEST_F(FixLightSystemTest, TheRoomStartsDarkAndIsPoweredUpOnce) {
    LoadRoom();
    EXPECT_FLOAT_EQ(Light("Room").intensity, 0.4f);
    EXPECT_EQ(Lens().a, 0);
    EXPECT_FALSE(Engine::Scenes::Find("Wave"));
    Do("set_light_state", {"Emergency"});

    const double start = Time::Now();
    const RoutineHandle sequence = Do("start_system");
    // A second start during the sequence ends at once and must not disturb the first.
    EXPECT_FALSE(Do("start_system").IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !sequence.IsRunning(); }));
    EXPECT_NEAR(Time::Now() - start, 2.2, 0.12) << "2.1 s, and at most a frame more for each wait";
    EXPECT_TRUE(Lights().IsSystemOn());
    EXPECT_FALSE(Do("start_system").IsRunning());

    RunSeconds(1);
    EXPECT_TRUE(Engine::Scenes::Find("Wave"));
    EXPECT_EQ(Light("Breath").color, kGreen) << "a state asked for in the dark is forgotten";
    EXPECT_THAT((std::array{Light("Room").intensity, Light("Panel").intensity, Light("1").intensity}), Each(1));
    // In the default state the first small light is lit and the second stays off.
    EXPECT_EQ(Light("2").intensity, 0);
    EXPECT_EQ(Lens(), kYellow);
}

TEST_F(FixLightSystemTest, APowerUpThatWasCutShortCanBeRunAgain) {
    LoadRoom();
    const RoutineHandle first = Do("start_system");
    RunSeconds(1);
    // Stopped about halfway through its 2.1 s. Whatever turns away a second start during the
    // sequence must not outlive the stop, or the next power-up would do nothing.
    first.Stop();
    PowerUp();
    EXPECT_TRUE(Lights().IsSystemOn());

    Lights().SetSystemPower(false);
    EXPECT_EQ(Watch("Breath", 1).high, 0);
}

TEST_F(FixLightSystemTest, EachStateHasItsColourPaceWaveAndAlarm) {
    struct Case {
        std::string name;
        Color breath;
        // A half pulse is one rise or one fall, so this is also the number of turns in a second.
        int halfPulsesASecond;
        Color room;
        WaveType wave;
        float alarmPeak;
    };
    LoadRoom();
    PowerUp();
    // The order matters: Normal comes after Emergency, so it also proves that the alarm goes
    // quiet. The odd capitals show that state names match in any case.
    for (const Case& each : {Case{"warning", kYellow, 2, kYellow, WaveType::Warning, 0},
                             Case{"EMERGENCY", kRed, 3, Color::White(), WaveType::Noise, 4},
                             Case{"Normal", kGreen, 1, Color::White(), WaveType::RobotECG, 0}}) {
        SCOPED_TRACE(each.name);
        Do("set_light_state", {each.name});
        // An unknown state is ignored and leaves the one just set in force.
        Do("set_light_state", {"Panic"});
        // The extra 0.2 s keeps the last turn off the edge of the window: at 3 half pulses a
        // second, 2.2 s holds 6.6 of them and so 6 turns.
        const Swing breath = Watch("Breath", 2.2);
        EXPECT_EQ(breath.turns, 2 * each.halfPulsesASecond);
        EXPECT_NEAR(breath.low, 0.3f, 0.01f);
        EXPECT_NEAR(breath.high, 1, 0.01f);
        EXPECT_EQ(Light("Breath").color, each.breath);
        EXPECT_EQ(Light("Room").color, each.room);
        EXPECT_EQ(Lights().GetCurrentWaveType(), each.wave);
        EXPECT_NEAR(Watch("Alarm", 1).high, each.alarmPeak, 0.01f);
    }
}

TEST_F(FixLightSystemTest, TheAlarmCanBeRetimedAndStopped) {
    LoadRoom(R"("isSystemOn": true,)");
    Do("set_alarm_blink_speed", {"1"});
    // Zero is refused and the speed stays at 1, as the count of turns below shows.
    Do("set_alarm_blink_speed", {"0"});
    EXPECT_EQ(Watch("Alarm", 1).high, 0);
    Do("set_light_state", {"Emergency"});
    // The speed is the length of one rise or fall in seconds: at 1, turns come at about 1 s and 2
    // s; at 0.25, four fit into 1.1 s.
    EXPECT_EQ(Watch("Alarm", 2.3).turns, 2);

    Do("set_alarm_blink_speed", {"0.25"});
    const Swing retimed = Watch("Alarm", 1.1);
    EXPECT_EQ(retimed.turns, 4);
    EXPECT_NEAR(retimed.high - retimed.low, 1, 0.02f);

    Do("stop_alarm_light");
    // Asking again for the state already in force does not bring a stopped alarm back.
    Do("set_light_state", {"Emergency"});
    EXPECT_EQ(Watch("Alarm", 1).high, 0);
}

TEST_F(FixLightSystemTest, SmallLampsBlinkReportAndReturnToOne) {
    LoadRoom(R"("isSystemOn": true,)");
    Do("set_small_light_state", {"operation"});
    EXPECT_GT(Watch("2", 1.2).turns, 0);
    EXPECT_THAT((std::array{Light("1").color, Light("2").color, Lens()}), Each(kGreen));
    // The blinking is over within the 1.2 s watched before, and the lamp then rests at 1 without a
    // dip.
    EXPECT_EQ(Watch("2", 1).low, 1);

    Do("set_small_light_status", {"Error"});
    // The status colours the lamps alone; the lens keeps the green of the spell.
    EXPECT_THAT((std::array{Light("1").color, Light("2").color, Lens()}), ElementsAre(kRed, kRed, kGreen));

    Do("set_small_light_state", {"Default"});
    EXPECT_EQ(Light("1").color, kYellow);
    EXPECT_EQ(Light("2").intensity, 0);
    Do("set_small_light_status", {"Error"});
    EXPECT_EQ(Light("1").color, kRed) << "the status had returned to normal";
}

// A beat that is continued enters the room fresh, and gives the status at once after starting the spell.
TEST_F(FixLightSystemTest, AStatusGivenDuringTheSpellOutlastsIt) {
    LoadRoom(R"("isSystemOn": true,)");
    // The room's state gives the resting colour, so the lens ends yellow here, where it was green
    // in a normal room.
    Do("set_light_state", {"Warning"});
    Do("set_small_light_state", {"Operation"});
    Do("set_small_light_status", {"Error"});
    RunSeconds(1.2);
    EXPECT_THAT((std::array{Light("1").color, Light("2").color, Lens()}), ElementsAre(kRed, kRed, kYellow));

    // Leaving the spell and entering it again drops the earlier Error; otherwise the lamps would
    // end red.
    Do("set_small_light_state", {"Default"});
    Do("set_small_light_state", {"Operation"});
    RunSeconds(1.2);
    EXPECT_THAT((std::array{Light("1").color, Light("2").color}), Each(kYellow)) << "no status came in this spell";
}

TEST_F(FixLightSystemTest, TheRoomLightFlickersUntilToldToStop) {
    LoadRoom(R"("isSystemOn": true, "isEnvironmentLightFlickering": true,)");
    // The first flicker falls between 2.9 s and 8.1 s after the start, which is why the two
    // watches add up to 8.1.
    EXPECT_EQ(Watch("Room", 2.9).low, 1);
    EXPECT_EQ(Watch("Room", 5.2).low, 0);
    Do("set_environment_light_flickering", {"false"});
    // Lets a flicker already under way run out before the steady light is checked.
    RunSeconds(9);
    EXPECT_EQ(Watch("Room", 9).low, 1);
    Do("set_environment_light_flickering", {"true"});
    EXPECT_EQ(Watch("Room", 8.1).low, 0);
}

TEST_F(FixLightSystemTest, MissingLightsAreLeftOut) {
    Load(R"({"name": "Lights", "components": {"FixLightSystem": {}}})");
    PowerUp();
    EXPECT_TRUE(Lights().IsSystemOn());
    // The two messages say that the breathing light and the ECG wave are not set. The other empty
    // references are passed over silently, and the power-up still completes.
    EXPECT_THAT(log.TakeProblems(), ElementsAre("呼吸灯组件未设置！", "ECG波形组件未设置！"));
}

TEST_F(FixLightSystemTest, TheRoomsReadoutFollowsTheState) {
    Load(R"({"name": "Lights", "template": "Repair/Lights"})");
    PowerUp();
    const auto readout = Engine::Scenes::Find("Readout/State")->Get<Engine::Text>();
    EXPECT_EQ(readout->GetText(), "NORMAL");
    Do("set_light_state", {"Warning"});
    EXPECT_EQ(readout->GetText(), "WARNING");
}

} // namespace
} // namespace Orvane::FixSystem
