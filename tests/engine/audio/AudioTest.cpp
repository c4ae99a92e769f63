/*
 * Plays events from a small test bank into memory and measures the samples for loudness and pitch.
 * Each test starts an instance or a component, changes something, lets the change settle while
 * listening, and compares the peak or frequency with a value worked out from the bank. Peaks are
 * mostly compared with an earlier peak of the same test, so the checks do not hang on the absolute
 * level of the mix.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/GlobalSoundParameter.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace Engine {
namespace {

using Testing::FrequencyOf;
using Testing::PeakOf;

constexpr float kSilence = 0.001f;

class Mix : public Testing::EngineTest {
protected:
    Mix() {
        // The shared sounds go, so that the tests hear just the bank written here. The files must
        // be in place before UseOutput restarts the engine.
        content.Remove("Sounds");
        content.Write("Sounds/Tone.wav", Testing::ToneFile(400, 0.49f, 0.5));
        content.Write("Sounds/Broken.wav", "not a sound");
        content.Write("Sounds/Test.bank.json", R"({
            "event:/beep": {"layers": [{"sound": "Tone"}]},
            "event:/loud": {"layers": [{"sound": "Tone", "gain": 1.5}]},
            "event:/broken": {"layers": [{"sound": "Broken"}]},
            "event:/hum": {"fadeOut": 1, "layers": [{"sound": "Tone", "loop": true}]},
            "event:/motor": {"layers": [{"sound": "Tone", "loop": true, "when": {"room": [2]},
                "gainBy": {"speed": [[0, 1], [1, 0.5]]}, "pitchBy": {"speed": [[0, 1], [1, 2]]}}]}})");
        UseOutput(Platform::SoundOutput::Memory);
    }

    void UseOutput(Platform::SoundOutput output) {
        // The order matters: emplace destroys the old output, so the application using it has to
        // quit first and may start again only when the new one stands.
        QuitApplication();
        sound.emplace(output);
        Restart();
    }

    /// What is heard once a change has had time to settle.
    std::vector<float> Settled() {
        // These first 0.2 seconds are thrown away; only the 0.1 after them is measured.
        Testing::Listen(*this, 0.2);
        return Testing::Listen(*this, 0.1);
    }

    static SoundInstance Play(std::string_view path) {
        const SoundInstance instance = Audio::Create(path);
        instance.Start();
        return instance;
    }
};

TEST_F(Mix, AReleasedOneShotPlaysToItsEndAndLeavesAHarmlessHandle) {
    // With game time standing still the tone must still run out, since sounds do not follow the
    // time scale.
    Time::SetScale(0);
    const SoundInstance beep = Play("event:/beep");
    beep.Release();
    // One cycle more or less within 0.1 seconds is 10 Hz, so 11 allows for that much.
    EXPECT_NEAR(FrequencyOf(Settled()), 400, 11);

    Testing::Listen(*this, 0.3);
    EXPECT_LT(PeakOf(Settled()), kSilence);
    EXPECT_FALSE(beep.IsValid());
    // The instance is gone by now; starting it through the old handle must do nothing.
    beep.Start();
    EXPECT_LT(PeakOf(Settled()), kSilence);
}

TEST_F(Mix, PauseVolumeAndBothKindsOfStop) {
    const SoundInstance hum = Play("event:/hum");
    const float full = PeakOf(Settled());
    EXPECT_GT(full, 0.2f);

    hum.SetPaused(true);
    EXPECT_LT(PeakOf(Settled()), kSilence);
    hum.SetPaused(false);
    Audio::SetBusVolume("bus:/", 0.5f);
    EXPECT_NEAR(PeakOf(Settled()), full / 2, 0.01f);

    hum.Stop(StopMode::AllowFadeOut);
    // The fade takes 1 second and measuring begins 0.2 into it, so the loudest sample is at about
    // 0.8 of the halved volume.
    EXPECT_NEAR(PeakOf(Settled()), full / 2 * 0.8f, 0.02f);
    EXPECT_EQ(hum.State(), PlaybackState::Stopping);
    hum.Stop(StopMode::Immediate);
    EXPECT_LT(PeakOf(Settled()), kSilence);
}

TEST_F(Mix, ParametersSteerLayersGainAndPitch) {
    const SoundInstance motor = Play("event:/motor");
    // The motor has started, but its only layer asks for room to be 2.
    EXPECT_LT(PeakOf(Settled()), kSilence);

    Audio::SetGlobalParameter("room", 2);
    const float full = PeakOf(Settled());
    // Halfway along both curves: pitch 1.5 turns 400 Hz into 600, and gain falls to 0.75.
    motor.SetParameter("speed", 0.5f);
    const std::vector<float> faster = Settled();
    EXPECT_NEAR(FrequencyOf(faster), 600, 11);
    EXPECT_NEAR(PeakOf(faster), full * 0.75f, 0.01f);
    EXPECT_GT(full, 0.2f);
}

TEST_F(Mix, AGainAboveOneRaisesTheSoundAboveItsFile) {
    const SoundInstance beep = Play("event:/beep");
    const float plain = PeakOf(Settled());
    beep.Stop(StopMode::Immediate);
    Play("event:/loud");
    EXPECT_NEAR(PeakOf(Settled()), plain * 1.5f, 0.01f);
    // Silence would pass the comparison above, as 1.5 times 0 is 0, so the plain tone must be
    // shown to be heard.
    EXPECT_GT(plain, 0.4f);
}

TEST_F(Mix, WhatIsMissingOrBrokenIsNamedAndStaysSilent) {
    EXPECT_FALSE(Play("event:/nothing").IsValid());
    EXPECT_EQ(log.Take("event:/nothing"), 1);

    // Unlike an unknown event, this one is in the bank; its sound fails to decode, so the instance
    // ends as stopped and both the file and the asset are named.
    const SoundInstance broken = Play("event:/broken");
    EXPECT_LT(PeakOf(Settled()), kSilence);
    EXPECT_EQ(broken.State(), PlaybackState::Stopped);
    EXPECT_EQ(log.Take("Sounds/Broken.wav"), 1);
    EXPECT_EQ(log.Take("Cannot load the Sound \"Broken\""), 1);
}

TEST_F(Mix, WithNoSoundCardEventsStillTakeTheirTime) {
    UseOutput(Platform::SoundOutput::None);
    const SoundInstance beep = Play("event:/beep");
    // Nothing can be listened to here, so frames alone move the event on: still playing at 0.4,
    // over by 0.7.
    RunSeconds(0.4);
    EXPECT_EQ(beep.State(), PlaybackState::Playing);
    RunSeconds(0.3);
    EXPECT_EQ(beep.State(), PlaybackState::Stopped);
}

TEST_F(Mix, AnEmittersHeldSoundEndsWithItsObject) {
    SceneObject& radio = SceneObject::Create("Radio");
    auto& emitter = radio.Add<SoundEmitter>();
    emitter.event = "event:/hum";
    emitter.Play();
    EXPECT_GT(PeakOf(Settled()), 0.2f);

    radio.Destroy();
    // The hum loops and would never end by itself. Destroying its object stops it with the fade of
    // 1 second, which is waited out here.
    Testing::Listen(*this, 1);
    EXPECT_LT(PeakOf(Settled()), kSilence);
}

TEST_F(Mix, APlaceHoldsAGlobalParameterWhileItIsThere) {
    SceneObject& room = SceneObject::Create("Room");
    auto& place = room.Add<GlobalSoundParameter>();
    place.parameter = "room";
    // Off and on again must not count the place twice: the parameter reads 1, and one switching
    // off brings it back to 0.
    place.SetEnabled(false);
    place.SetEnabled(true);
    EXPECT_EQ(Audio::GlobalParameter("room"), 1);
    room.SetActive(false);
    EXPECT_EQ(Audio::GlobalParameter("room"), 0);
}

} // namespace
} // namespace Engine
