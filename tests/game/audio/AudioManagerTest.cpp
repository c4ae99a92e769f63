/*
 * Drives the audio manager through its own methods, the AudioQuindleCommand functions and the
 * events of dialogue, game loop and scene. Results are read in two ways: from the names of the
 * events that are playing, and from how loud the output held in memory is. Both are needed,
 * because a paused or hushed sound is still listed although it cannot be heard.
 */
#include "game/audio/AudioManager.h"

#include "app/Startup.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EnumEventSystem.h"
#include "game/audio/AudioQuindleCommand.h"
#include "game/audio/SonvarEx.h"
#include "game/dialogue/LineInfo.h"
#include "game/storage/StorageSystem.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace Orvane::Kit {
namespace {

using Engine::Audio::PlayingEvents;
using Framework::EnumEventSystem;
using testing::UnorderedElementsAre;

class AudioManagerTest : public Testing::EngineTest {
protected:
    AudioManagerTest() {
        // The ambience has a gain of 0, so it shows up in the lists of playing events without ever
        // making IsAudible true. The parameter hush takes the tune from full gain at 0 to silence
        // at 1. Only the chime does not loop.
        content.Write("Sounds/Test.bank.json", R"({
            "event:/quiet": {"layers": [{"sound": "Music/Title", "loop": true, "gain": 0}]},
            "event:/hum": {"layers": [{"sound": "Music/Title", "loop": true}]},
            "event:/tune": {"layers": [{"sound": "Music/Title", "loop": true, "gainBy": {"hush": [[0, 1], [1, 0]]}}]},
            "event:/chime": {"layers": [{"sound": "Music/Title"}]}})");
        content.Write("Scenes/Sound.scene.json", R"({"objects": [
            {"name": "Managers", "components": {"StorageSystem": {}, "AudioManager": {"ambEvent": "event:/quiet"}}}]})");
        // The application is already up when this constructor runs. It is shut down first so that
        // the restart finds the memory output in place.
        QuitApplication();
        sound.emplace(Platform::SoundOutput::Memory);
        Restart();
        PrepareGame();
        Engine::Scenes::Load("Sound", Engine::LoadMode::Single);
        RunFrames();
    }

    static AudioManager& Manager() { return *AudioManager::Instance(); }

    bool IsAudible() {
        // This first stretch is thrown away, so that the tail of a sound that was just stopped,
        // paused or hushed does not count towards the peak.
        Testing::Listen(*this, 0.3);
        return Testing::PeakOf(Testing::Listen(*this, 0.2)) > 0.005f;
    }
};

TEST_F(AudioManagerTest, TheKeyIsTheNameAsWrittenAndAOneShotIsNotHeld) {
    // An empty key stands for the name as it was passed, here "hum". The second call replaces the
    // first sound under that key, and stopping "event:/hum" finds nothing. The chime was given the
    // key "bell" but is not held under it, so that stop has no effect either.
    AudioQuindleCommand::PlaySfx("hum", "");
    AudioQuindleCommand::PlaySfx("hum", "");
    AudioQuindleCommand::PlaySfx("chime", "bell");
    AudioQuindleCommand::StopSfx("event:/hum", "");
    AudioQuindleCommand::StopSfx("bell", "");
    EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet", "event:/hum", "event:/chime"));

    // The key is freed even though the new event does not exist: the old hum ends and nothing
    // takes its place.
    Manager().PlaySfx("missing", "hum");
    EXPECT_EQ(log.Take("event:/missing"), 1);
    EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet", "event:/chime"));
}

TEST_F(AudioManagerTest, TheDevicesPlayAnEffectThroughTheManager) {
    PlaySfxIfAudio("chime");
    EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet", "event:/chime"));
}

// A device in a scene of its own, with none of the game's managers.
using WithoutAudioTest = Testing::EngineTest;

TEST_F(WithoutAudioTest, ADevicesEffectIsDroppedQuietly) {
    ASSERT_FALSE(AudioManager::Instance());
    EXPECT_NO_THROW(PlaySfxIfAudio("event:/chime"));
    EXPECT_THAT(PlayingEvents(), testing::IsEmpty());
}

TEST_F(AudioManagerTest, APauseSilencesEffectsAndTheVoiceButNotMusic) {
    LineInfo line;
    line.character.voicePath = "hum";
    // The start of a line plays its character's voice, so the first check hears the voice alone.
    EnumEventSystem::Global().Send(DialogEventEnum::LineStart, line);
    EXPECT_TRUE(IsAudible());
    Manager().PlaySfx("hum");
    Manager().PauseAll();
    EXPECT_FALSE(IsAudible());
    // The tune starts while voice and effect are paused. What is heard after the second PauseAll
    // can therefore only be the music.
    Manager().PlayMusic("tune");
    Manager().PauseAll();
    EXPECT_TRUE(IsAudible());

    Manager().UnPauseAll();
    // Quitting ends music, effect and voice together and leaves only the ambience.
    EnumEventSystem::Global().Send(GameLoopEnum::GameQuit);
    EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet"));
}

TEST_F(AudioManagerTest, ADelayedStopSetsItsParameterFirstAndSparesANewSoundUnderTheKey) {
    Manager().PlayMusic("tune", "a");
    // The parameter is set at once and the stop follows two seconds later. In between the tune is
    // silent but still listed, which the check for "event:/tune" further down relies on.
    Manager().StopMusicWithDelay("a", "hush", 1, 2);
    EXPECT_FALSE(IsAudible());
    Manager().PlaySfx("hum", "b");
    Manager().StopSfxWithDelay("b", "hush", 1, 1);
    // Takes the key over from the sound that the delayed stop was meant for. When that stop falls
    // due after one second, it must not end this newer hum.
    Manager().PlaySfx("hum", "b");
    EXPECT_THAT(PlayingEvents(), testing::Contains("event:/tune"));
    RunSeconds(2);
    EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet", "event:/hum"));
}

TEST_F(AudioManagerTest, AParameterReachesOnlyTheSoundOfItsKindAndKey) {
    AudioQuindleCommand::PlayMusic("tune", "a");
    // Neither call reaches the tune: "a" is in use as a music key but not as an effect key, and
    // the music is held under "a", not under its event's name.
    AudioQuindleCommand::SetSfxParam("a", "hush", 1);
    AudioQuindleCommand::SetMusicParam("tune", "hush", 1);
    EXPECT_TRUE(IsAudible());
    AudioQuindleCommand::SetMusicParam("a", "hush", 1);
    EXPECT_FALSE(IsAudible());

    // The same event under the same key, now as an effect. It is heard although the music stays
    // hushed, so each sound has its own value of the parameter.
    AudioQuindleCommand::PlaySfx("tune", "a");
    EXPECT_TRUE(IsAudible());
    AudioQuindleCommand::SetSfxParam("a", "hush", 1);
    EXPECT_FALSE(IsAudible());
}

TEST_F(AudioManagerTest, AVoiceLastsUntilItsLineIsShownOrTheNextBegins) {
    const auto speak = [](const std::string& voice) {
        LineInfo line;
        line.character.voicePath = voice;
        EnumEventSystem::Global().Send(DialogEventEnum::LineStart, line);
    };
    speak("hum");
    speak("event:/tune");
    EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet", "event:/tune"));
    EnumEventSystem::Global().Send(DialogEventEnum::LineShown);
    EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet"));
    // A line without a voice, or with one that the bank does not hold, still ends the voice of the
    // line before.
    for (const char* silent : {"", "missing"}) {
        speak("hum");
        speak(silent);
        EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet")) << silent;
    }
}

TEST_F(AudioManagerTest, ASoundThatIsFadingOutIsNotPlaying) {
    const Engine::SoundInstance hum = Engine::Audio::Create("event:/hum");
    EXPECT_FALSE(SonvarEx::IsPlaying(hum));
    hum.Start();
    EXPECT_TRUE(SonvarEx::IsPlaying(hum));
    // A sound may go on being heard while it fades, but from this call on it counts as stopped.
    hum.Stop(StopMode::AllowFadeOut);
    EXPECT_FALSE(SonvarEx::IsPlaying(hum));
}

TEST_F(AudioManagerTest, RestoringStartsWhatWasSavedAndLeavesNoLoopBehind) {
    // The second tune replaces the hum under the same key, and the effect is stopped before
    // saving, so the save holds the tune alone.
    Manager().PlayMusic("hum", "theme");
    Manager().PlayMusic("tune", "theme");
    Manager().PlaySfx("hum");
    Manager().StopSfx("hum");
    const std::string save = StorageSystem::Instance()->GetSavePath().string() + ".json";
    ASSERT_TRUE(StorageSystem::Instance()->Save());

    EnumEventSystem::Global().Send(GameLoopEnum::GameQuit);
    // Started after the save was made: loading has to end this loop as well as start the saved
    // music.
    Manager().PlaySfx("hum");
    StorageSystem::Instance()->Load(save);
    RunFrames();
    EXPECT_THAT(PlayingEvents(), UnorderedElementsAre("event:/quiet", "event:/tune"));
    AudioQuindleCommand::StopMusic("theme", "fade");
    EXPECT_FALSE(IsAudible());
}

TEST_F(AudioManagerTest, TheAmbienceFollowsTheSceneAndTheRepairState) {
    const auto scene = [] { return Engine::Audio::GlobalParameter("scene"); };
    EnumEventSystem::Global().Send(EventEnum::SceneLoad, "SubWay");
    // Scene names are matched by case: "SubWay" has a number of its own, while "subway" falls back
    // to 0.
    EXPECT_EQ(scene(), 4);
    EnumEventSystem::Global().Send(EventEnum::SceneLoad, "subway");
    EXPECT_EQ(scene(), 0);
    EnumEventSystem::Global().Send(EventEnum::FixStateSwitch, FixState::Gear);
    // A text that is neither a known name nor a number throws before anything is changed, so the
    // 11 set by the repair state stays.
    EXPECT_THROW(AudioQuindleCommand::ChangeAmb("head"), std::invalid_argument);
    EXPECT_EQ(scene(), 11);
    AudioQuindleCommand::ChangeAmb("5");
    EXPECT_EQ(scene(), 5);
    AudioQuindleCommand::SetGlobalParam("scene", 14);
    EXPECT_EQ(scene(), 14);
}

} // namespace
} // namespace Orvane::Kit
