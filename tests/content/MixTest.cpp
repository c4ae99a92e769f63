#include "content/check/MixCheck.h"
#include "engine/audio/Audio.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class ContentMixTest : public EngineTest {
protected:
    ContentMixTest() { Restart(Platform::SoundOutput::Memory); }

    std::vector<Hearing> heard;
    Findings findings;
};

TEST_F(ContentMixTest, EveryEventIsHeardNeverClipsAndLoopsWithoutASeam) {
    heard = CheckMix(*this, findings);
    for (const std::string& finding : findings.All())
        ADD_FAILURE() << finding;
    EXPECT_GE(heard.size(), Engine::Audio::AllEvents().size());
}

TEST_F(ContentMixTest, TheCheckFindsWhatIsTooQuietClipsOrJumpsAtItsSeam) {
    content.Remove("Sounds");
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
    Restart(Platform::SoundOutput::Memory);

    heard = CheckMix(*this, findings);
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
    EXPECT_THAT(heardAt, testing::ElementsAre("event:/beep ", "event:/faint ", "event:/loud ", "event:/motor speed 1",
                                              "event:/places ", "event:/places place 3", "event:/seam "));
    EXPECT_NEAR(heard[3].peakDecibels, -6, 0.1);
    EXPECT_NEAR(heard[3].rmsDecibels, -9, 0.1);
}

} // namespace
} // namespace Testing
