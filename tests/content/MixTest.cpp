/*
 * Measures how the sound events come out when mixed, and which ambience layer belongs to which
 * place. The fixture restarts the engine with sound going to memory; two tests then let CheckMix
 * fill the list of hearings and the findings, first for the content as it stands and then for
 * tones whose levels can be worked out by hand. The third plays nothing: it sets global parameters
 * and evaluates the layers' conditions itself.
 */
#include "content/check/MixCheck.h"
#include "engine/audio/Audio.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class ContentMixTest : public EngineTest {
protected:
    // The base class is complete when this body runs, so every test here begins with an engine
    // that has already been restarted.
    ContentMixTest() { Restart(Platform::SoundOutput::Memory); }

    std::vector<Hearing> heard;
    Findings findings;

    /// The sounds of the event's layers that the global parameters let sound.
    static std::vector<std::string> SoundingLayers(const Engine::SoundEvent& event) {
        std::vector<std::string> sounds;
        for (const Engine::SoundLayer& layer : event.layers) {
            // Each parameter named in "when" has to hold one of its listed values, compared
            // exactly; a layer without conditions always passes. With "place": [0, 2], the layer
            // sounds at 0 and 2 but not at 1.
            const bool allowed = std::ranges::all_of(layer.when, [](const auto& when) {
                return std::ranges::find(when.second, Engine::Audio::GlobalParameter(when.first)) != when.second.end();
            });
            if (allowed)
                sounds.push_back(layer.sound);
        }
        return sounds;
    }
};

TEST_F(ContentMixTest, EveryEventIsHeardNeverClipsAndLoopsWithoutASeam) {
    heard = CheckMix(*this, findings);
    for (const std::string& finding : findings.All())
        ADD_FAILURE() << finding;
    // Guards against passing because nothing was measured. It is a lower bound, since one event
    // can be heard at several parameter values.
    EXPECT_GE(heard.size(), Engine::Audio::AllEvents().size());
}

TEST_F(ContentMixTest, TheCheckFindsWhatIsTooQuietClipsOrJumpsAtItsSeam) {
    // The exact lists expected below only hold if no other events are left.
    content.Remove("Sounds");
    // 400 Hz for half a second is 200 whole waves, so this tone loops without a jump. Its peak of
    // 0.5 is about -6 dB; 0.01 is -40 dB and 0.95 is -0.4 dB.
    content.Write("Sounds/Tone.wav", ToneFile(400, 0.5f, 0.5));
    content.Write("Sounds/Faint.wav", ToneFile(400, 0.01f, 0.5));
    content.Write("Sounds/Loud.wav", ToneFile(400, 0.95f, 0.5));
    // It ends a quarter of a wave away from where it starts.
    content.Write("Sounds/Seam.wav", ToneFile(402.5f, 0.5f, 0.5));
    content.Write("Sounds/Test.bank.json", R"({
        "event:/beep": {"layers": [{"sound": "Tone"}]},
        "event:/faint": {"layers": [{"sound": "Faint"}]},
        "event:/loud": {"layers": [{"sound": "Loud"}]},
        "event:/seam": {"layers": [{"sound": "Seam", "loop": true}]},
        "event:/places": {"layers": [{"sound": "Tone", "loop": true, "when": {"place": [0, 2]}},
            {"sound": "Faint", "loop": true, "when": {"place": [3]}}]},
        "event:/motor": {"layers": [{"sound": "Tone", "loop": true, "gainBy": {"speed": [[0, 0], [1, 1], [2, 0.5]]}}]}
    })");
    // The engine was started before these files were written and has to start again to use them.
    Restart(Platform::SoundOutput::Memory);

    heard = CheckMix(*this, findings);
    // Exactly these four: the plain tone, the motor and the default place must cause no finding.
    EXPECT_THAT(findings.All(),
                testing::UnorderedElementsAre(
                    HasSubstr("Sounds/Test.bank.json:3: event:/faint is too quiet to hear: its peak is -40.0 dB"),
                    HasSubstr("Sounds/Test.bank.json:4: event:/loud clips: its peak is -0.4 dB"),
                    HasSubstr("Sounds/Test.bank.json:5: event:/seam jumps by 0.50 where its loop Seam.wav starts"),
                    HasSubstr("Sounds/Test.bank.json:6: event:/places at place 3 is too quiet to hear")));

    // A layer that is silent at the defaults is heard where it is loudest, and only there.
    std::vector<std::string> heardAt;
    for (const Hearing& hearing : heard)
        heardAt.push_back(hearing.event + " " + hearing.parameters);
    // Without parameters the text ends in a space. The motor has no gain at speed 0 and full gain
    // at speed 1, so it is listed at 1.
    EXPECT_THAT(heardAt, testing::ElementsAre("event:/beep ", "event:/faint ", "event:/loud ", "event:/motor speed 1",
                                              "event:/places ", "event:/places place 3", "event:/seam "));
    // Index 3 is the motor in the order asserted above. At full gain its sine peaks at 0.5, or -6
    // dB, and its RMS is 3 dB lower.
    EXPECT_NEAR(heard[3].peakDecibels, -6, 0.1);
    EXPECT_NEAR(heard[3].rmsDecibels, -9, 0.1);
}

TEST_F(ContentMixTest, EachPlaceHearsTheAmbienceMadeForIt) {
    const Engine::SoundEvent* ambience = Engine::Audio::FindEvent("event:/Amb/ambience");
    ASSERT_NE(ambience, nullptr);
    // The values of the global parameter "scene", each with the one layer heard there out of the repair room.
    const std::pair<float, std::string_view> places[] = {
        {0, "Ambience/Town"},     {1, "Ambience/Clinic"}, {2, "Ambience/Town"},       {3, "Ambience/Footbridge"},
        {4, "Ambience/Carriage"}, {5, "Ambience/Bench"},  {6, "Ambience/Projector"},  {7, "Ambience/Inside"},
        {8, "Ambience/Inside"},   {9, "Ambience/Bench"},  {10, "Ambience/EngineBay"}, {11, "Ambience/GearBox"},
        {12, "Ambience/Cut"},     {13, "Ambience/Cut"},   {14, "Ambience/Cut"},
    };
    for (const auto& [scene, sound] : places) {
        Engine::Audio::SetGlobalParameter("scene", scene);
        Engine::Audio::SetGlobalParameter("room", 0);
        // Demands exactly one layer, so both a gap and an overlap between places fail.
        EXPECT_THAT(SoundingLayers(*ambience), testing::ElementsAre(sound)) << "at scene " << scene;
    }
    // In a repair room's cutting or stage view the main place gives way to the bench.
    Engine::Audio::SetGlobalParameter("scene", 0);
    // Scene 0 alone would give Ambience/Town; the room has to silence that layer as well as add
    // the bench.
    Engine::Audio::SetGlobalParameter("room", 1);
    EXPECT_THAT(SoundingLayers(*ambience), testing::ElementsAre("Ambience/Bench"));
}

} // namespace
} // namespace Testing
