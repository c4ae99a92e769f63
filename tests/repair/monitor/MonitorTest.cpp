/*
 * Checks the monitors of the repair room from the bare wave formulas up to the finished displays.
 * The shape tests ask for values at a given phase with no scene at all; the line tests load a
 * small object and compare drawn points with positions worked out by hand. The heart and message
 * box tests use the room's own template, so they also depend on how it is put together.
 */
#include "app/Types.h"
#include "app/commands/Commands.h"
#include "engine/physics/SolidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "presentation/localization/LocalizationKit.h"
#include "repair/monitor/MessageBox.h"
#include "repair/monitor/Oscillogram.h"
#include "repair/monitor/RobotECGWave.h"
#include "repair/monitor/SynthWaveform.h"
#include "repair/monitor/WaveShapes.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

using Engine::LineRenderer;
using WaveType = RobotECGWave::WaveType;
namespace Scenes = Engine::Scenes;

class MonitorTest : public Testing::EngineTest {
protected:
    MonitorTest() { RegisterAllTypes(); }

    // Runs no frame itself, so a test must let time pass before it reads anything a component does
    // after loading.
    void Load(const std::string& objects) {
        content.Write("Scenes/Monitor.scene.json", R"({"objects": [)" + objects + "]}");
        Scenes::Load("Monitor", Engine::LoadMode::Single);
    }

    // Compares x and y only; z is not looked at.
    static void ExpectAt(Vec3 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }
};

// Phase is counted in whole cycles, so sine at 1.25 is the same as at 0.25, its peak. A phase
// below zero is allowed too, as the last landmark shows.
TEST_F(MonitorTest, SteadyShapesPassThroughTheirLandmarks) {
    const std::vector<std::tuple<WaveType, float, float>> landmarks{
        {WaveType::Sine, 1.25f, 1},         {WaveType::Triangle, 0, -1},        {WaveType::Triangle, 0.5f, 1},
        {WaveType::Square, 0.4f, 1},        {WaveType::Square, 0.6f, -1},       {WaveType::Flatline, 0.3f, 0},
        {WaveType::RobotECG, 0.15f, 1},     {WaveType::RobotECG, 0.35f, -0.8f}, {WaveType::RobotECG, 0.051f, 0.59f},
        {WaveType::RobotECG, 0.25f, 0.1f},  {WaveType::HumanECG, 0.26f, 1},     {WaveType::HumanECG, 0.21f, -0.075f},
        {WaveType::HumanECG, 0.575f, 0.2f}, {WaveType::HumanECG, -0.1f, 0},
    };
    RobotECGWave wave;
    for (const auto& [type, phase, value] : landmarks) {
        wave.SetWaveType(type);
        EXPECT_NEAR(wave.GetWaveValue(phase), value, 1e-3f) << Engine::EnumName(type) << " at " << phase;
    }
}

TEST_F(MonitorTest, RestlessShapesVaryWithinTheirBounds) {
    // At a phase of 0.4.
    const std::vector<std::tuple<WaveType, float, float>> bounds{
        {WaveType::Noise, -0.5f, 0.5f},
        {WaveType::Abnormal, -0.18f, 0.45f},
        {WaveType::Warning, -0.79f, 0.22f},
        {WaveType::Emergency, -0.142f, -0.041f},
    };
    RobotECGWave wave;
    for (const auto& [type, low, high] : bounds) {
        wave.SetWaveType(type);
        std::vector<float> values;
        // A frame passes between samples because these shapes change from frame to frame even at a
        // fixed phase.
        for (int sample = 0; sample < 200; ++sample, RunFrames())
            values.push_back(wave.GetWaveValue(0.4f));
        const auto [least, most] = std::ranges::minmax(values);
        SCOPED_TRACE(Engine::EnumName(type));
        EXPECT_GE(least, low);
        EXPECT_LE(most, high);
        // Staying in bounds is not enough, since a constant would do that. Noise may span 1, so
        // its samples must spread over more than 0.2.
        EXPECT_GT(most - least, (high - low) / 5);
    }
}

TEST_F(MonitorTest, AVoiceMorphsThroughItsShapes) {
    // At a phase of 0.4: triangle 0.4, sawtooth -0.2, square 1, and a pulse of width 0.25 is -1.
    const std::vector<std::pair<float, float>> stops{{0, 0.4f},  {0.1f, 0.1f}, {0.2f, -0.2f}, {0.35f, 1},
                                                     {0.5f, -1}, {0.7f, -1},   {0.85f, 0.4f}, {1, 0.4f}};
    // Between two stops the shapes are blended: 0.1 is halfway from triangle to sawtooth, (0.4 -
    // 0.2) / 2 = 0.1. The triangle is back by 0.85 and holds to the end.
    for (const auto& [morph, value] : stops)
        EXPECT_NEAR(WaveShapes::Morph(morph, 0.4f, 0.25f), value, 1e-4f) << morph;
}

TEST_F(MonitorTest, TheLineScrollsInStepsAlongItsObjectWithTheDotAtItsEnd) {
    Load(R"({"name": "Wave", "position": [1, 2], "rotation": 90, "components": {"LineRenderer": {},
        "RobotECGWave": {"waveType": "Sine", "resolution": 4, "waveWidth": 8, "waveHeight": 3,
                         "updateInterval": 0.25, "speed": 1}}})");
    const auto wave = Scenes::Get<RobotECGWave>();
    const std::vector<Vec3>& points = wave->lineRenderer->positions;
    RunSeconds(0.4);
    // Points are 8 / 4 = 2 apart, starting at the object. At 0.4 s a single step of 0.25 has been
    // taken, so point 0 is at the sine's peak, local (0, 3). Turned by 90 degrees and moved by (1,
    // 2), that is (-2, 2). Point 3 has phase 0.25 + 0.75 = 1 and height 0, which gives (1, 8).
    ExpectAt(points.at(0), {-2, 2});
    ExpectAt(points.at(3), {1, 8});
    ExpectAt(Scenes::Find("GlowPoint")->Transform().Position(), {1, 8});

    wave->resolution = 50;
    RunSeconds(0.2);
    // The second step, at 0.5 s, brings point 0 to phase 0.5, where the sine is 0.
    ExpectAt(points.at(0), {1, 2});
    EXPECT_EQ(points.size(), 4);
    wave->SetEnabled(false);
    // A new resolution takes hold when the component is enabled again; until then the line keeps
    // its 4 points.
    wave->SetEnabled(true);
    EXPECT_EQ(points.size(), 50);

    const Color red{1, 0, 0, 1};
    wave->SetWaveColors(std::array{Color::Black(), red.WithAlpha(0), Color::White()});
    // The colour was passed with alpha 0 and comes back opaque.
    EXPECT_EQ(Evaluate(wave->lineRenderer->gradient, 0.5f), red);
    wave->SetWaveColors(std::array{red});
    EXPECT_EQ(Evaluate(wave->lineRenderer->gradient, 0.9f), red);
}

TEST_F(MonitorTest, TheSynthMixesAndClampsItsEnabledVoices) {
    Load(R"({"name": "Synth", "components": {"LineRenderer": {},
        "SynthWaveform": {"resolution": 5, "cycles": 1, "speed": 0, "waveHeight": 2, "glowPointInstance": "Dot", "voices": [
            {"amplitude": 0.75}, {"waveMorph": 0.35, "octave": -1, "amplitude": 0.5}, {"enabled": false}]}},
        "children": [{"name": "Dot"}]})");
    RunFrames();
    const std::vector<Vec3>& points = Scenes::Get<LineRenderer>()->positions;
    // Phase is 0.25 here: the triangle gives 0.75 and the square, an octave lower at phase 0.125,
    // gives 0.5. The sum of 1.25 is clamped to 1 and scaled by the height of 2.
    ExpectAt(points.at(1), {2.5f, 2});
    // Phase is 0.75, and 0.375 for the lower voice: -0.75 + 0.5 = -0.25, which doubles to -0.5.
    ExpectAt(points.at(3), {7.5f, -0.5f});
    ExpectAt(points.at(4), {10, -1});
    // The dot shares the last point's x but not its height: it stands at 1, where the line ends at
    // -1.
    ExpectAt(Scenes::Find("Dot")->Transform().Position(), {10, 1});
}

TEST_F(MonitorTest, TheHeartKeepsThePaceItIsGivenAndStaysOnItsGlass) {
    // The patient has a part of the same name, which the command must pass over.
    Load(R"({"name": "Heart"}, {"name": "Monitors", "template": "Repair/Monitors"})");
    CommandTable commands;
    RegisterHeartCommands(commands);
    const auto heart = Scenes::Get<Oscillogram>();
    int beats = 0;
    float highest = 0;
    heart->beatEvent.Connect(*heart, [&] { ++beats; });
    // Sets the pace by command, then counts beats over 3600 frames, a minute at 60 frames a
    // second. The highest point is kept across all calls.
    const auto beatsInAMinute = [&](const std::string& type) {
        const Routine done = commands.Run("heart", std::array<std::string, 2>{"Heart", type});
        beats = 0;
        for (int frame = 0; frame < 3600; ++frame, RunFrames())
            highest = std::max(highest, heart->rigidbody->Transform().LocalPosition().y);
        return beats;
    };
    // The bounds are wide because a named type draws its pace at random within a range.
    EXPECT_NEAR(beatsInAMinute("normal"), 57, 13);
    EXPECT_NEAR(beatsInAMinute("quick"), 115, 35);
    EXPECT_NEAR(beatsInAMinute("slow"), 20, 5);
    EXPECT_NEAR(highest, 0.55f, 0.2f);
    EXPECT_NEAR(static_cast<double>(heart->particleSystem->Particles().size()), 90, 2);

    heart->SetFrequency(100);
    heart->SetAmplitude(0);
    // The type is case sensitive: Normal is unknown, so it is logged and the pace of 100 stays.
    EXPECT_NEAR(beatsInAMinute("Normal"), 98, 3);
    EXPECT_EQ(heart->amplitude, 0) << "No longer drawn at random";
    EXPECT_EQ(log.Take("Unknown heart type: Normal"), 1);
}

TEST_F(MonitorTest, ASecondMessageBoxRemovesItself) {
    Load(R"({"name": "First", "template": "Repair/Monitors"}, {"name": "Second", "template": "Repair/Monitors"})");
    RunFrames();
    // The second box takes its whole readout with it, and Instance goes on giving the first.
    EXPECT_FALSE(Scenes::Find("Second/Readout"));
    const auto box = MessageBox::Instance();
    EXPECT_EQ(box->state->GetText(), "NO SIGNAL");
    box->SetWarning("Hot");
    EXPECT_EQ(box->text->GetText(), "Hot");
    box->SetNull();
    EXPECT_EQ(box->text->GetText(), "");
}

TEST_F(MonitorTest, TheStatusWordIsInThePlayersLanguage) {
    Load(R"({"name": "Room", "template": "Repair/Monitors"})");
    RunFrames();
    const auto box = MessageBox::Instance();
    box->SetWarning("--.- V");
    Framework::LocalizationKit::SwitchLanguage("ja-JP");
    // The word changes with the language alone, with no new call on the box. The reading beside it
    // is the caller's text and is left as it is.
    EXPECT_EQ(box->state->GetText(), "警告");
    Framework::LocalizationKit::SwitchLanguage("zh-Hans");
    box->SetNormal("24.0 V");
    EXPECT_EQ(box->state->GetText(), "正常");
    EXPECT_EQ(box->text->GetText(), "24.0 V");
    Framework::LocalizationKit::SwitchLanguage("en");
    EXPECT_EQ(box->state->GetText(), "NORMAL");
}

} // namespace
} // namespace Orvane
