// What is left of the player's files when a write fails, or the process is killed, at the worst moment.

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "faults/FileFaults.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/RepairRegistry.h"
#include "game/loop/ChapterController.h"
#include "game/storage/SettingLoader.h"
#include "minigames/eye/EyeSystem.h"
#include "platform/Files.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair_flow/FixSystemCenter.h"
#include "support/Folders.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <set>
#include <thread>

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using Testing::FileFault;
using Testing::FileFaultScope;
using namespace Utility::ConstRef;

using Snapshot = std::map<fs::path, std::string>;

/// Runs `work` in a copy of this process, whose exit status is what that gives.
pid_t Fork(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0)
        _exit(work());
    return child;
}

/// The exit status, or minus the signal that ended it.
int Await(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// Without the files that a killed write leaves beside them.
Snapshot PlayerFiles() {
    Snapshot files;
    for (const fs::path& folder : {SaveFilePath(), PlayerConfigFolder()}) {
        for (const fs::path& file : Platform::FilesIn(folder)) {
            if (file.extension() != ".tmp")
                files[file] = Platform::ReadFile(file);
        }
    }
    return files;
}

/// How many kills the test makes: MARROWICK_KILLS, or `fewest` in its short form.
int KillsWanted(int fewest) {
    const char* wanted = std::getenv("MARROWICK_KILLS");
    return wanted ? std::stoi(wanted) : fewest;
}

/// The files that a write killed in that process left beside the player's.
int LeftBy(pid_t writer, const fs::path& folder) {
    return static_cast<int>(std::ranges::count_if(fs::recursive_directory_iterator(folder), [&](const auto& entry) {
        return entry.path().string().ends_with(fmt::format(".{}.tmp", writer));
    }));
}

/// Memory that a forked writer and the test share. The writer only writes it, and the test reads it once the writer
/// is dead.
template <class T>
class Shared {
public:
    Shared()
        : _memory(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
          _value(new(_memory) T{}) {}
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(_memory, sizeof(T)); }

    T& operator*() const { return *_value; }
    T* operator->() const { return _value; }

private:
    void* _memory;
    T* _value;
};

class InterruptedWriteTest : public Testing::GameTest {
protected:
    /// The chapters play in that scene, given as the text of its file, or in an empty one.
    explicit InterruptedWriteTest(std::string_view scene = {}, std::string_view story = kStory) {
        UseBareTitle();
        if (!scene.empty())
            content.Write("Scenes/Bench.scene.json", scene);
        for (const char* name : {"One", "Two"})
            AddChapter(name, scene.empty() ? kEmptyScene : "Bench", story);
        Boot();
        NewGame();
        SettingLoader::Instance()->Write("TextSpeed", "2");
        SaveProgress(0);
    }

    static constexpr const char* kStory = "node Start\n    stop\nnode Center\n    stop\n";

    static bool SaveProgress(int progress) {
        Storage().SetValue("$progress", static_cast<float>(progress));
        return Storage().Save();
    }

    static void UnlockSecondChapter() {
        ChapterController::Instance()->UnlockChapter(*Game().firstTalkSo->NextScene());
    }

    /// Continues in a new run, which must find nothing to complain of.
    int ContinuedProgress() {
        Reboot();
        Continue();
        EXPECT_EQ(log.Problems(), "");
        return static_cast<int>(Storage().TryGetValue<float>("$progress").value_or(-1));
    }

    static void PutBack(const Snapshot& wanted) {
        for (const fs::path& folder : {SaveFilePath(), PlayerConfigFolder()})
            fs::remove_all(folder);
        for (const auto& [file, text] : wanted) {
            fs::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
    }

    /// Spoils each file operation of `write` in turn, in each way, and looks at what is left. `ready` runs before each
    /// write, unspoiled, and `expectContinued` is given the progress of each continued game.
    void SpoilEachOperationOf(
        const std::function<void()>& write, const std::function<void(int)>& expectContinued = [](int) {},
        const std::function<void()>& ready = [] {}) {
        const Engine::CalendarTime moment = clock.Calendar();
        const Snapshot before = PlayerFiles();
        Await(Fork([&] { return ready(), write(), 0; }));
        const Snapshot after = PlayerFiles();
        ASSERT_NE(before, after);

        for (const FileFault fault : {FileFault::DiskFull, FileFault::IoError, FileFault::Kill}) {
            int number = 0;
            for (; !HasFailure(); ++number) {
                SCOPED_TRACE(fmt::format("fault {} at operation {}", fmt::underlying(fault), number));
                PutBack(before);
                clock.SetCalendar(moment);
                const int outcome = Await(Fork([&] { return ready(), Spoil(write, fault, number, after); }));
                if (outcome == kNotReached)
                    break;
                EXPECT_EQ(outcome, fault == FileFault::Kill ? -SIGKILL : kSound);
                ExpectEachFileOldOrNew(before, after);
                const int progress = ContinuedProgress();
                EXPECT_GE(progress, 0);
                expectContinued(progress);
            }
            EXPECT_GE(number, 6) << "The stand-ins did not see the write";
        }
    }

    /// Kills a writer of saves, settings and chapter lists at random moments, and continues after each kill: no save
    /// that was reported written is lost. `setRecords` readies the records of each progress before it is saved, and
    /// `expectRecords` looks at those of the progress continued. MARROWICK_KILLS=1000 makes it the long form.
    void KillAtRandomMoments(
        const std::function<void(int)>& setRecords = [](int) {},
        const std::function<void(int)>& expectRecords = [](int) {}) {
        const int kills = KillsWanted(20);
        const Shared<std::atomic<int>> shared;
        std::atomic<int>& reported = *shared;
        const auto writeForEver = [&] {
            for (int progress = reported + 1;; ++progress) {
                setRecords(progress);
                if (!SaveProgress(progress))
                    break;
                reported = progress;
                SettingLoader::Instance()->Write("Resolution", std::to_string(progress));
                UnlockSecondChapter();
                clock.Advance(0.5); // So that every other save replaces the one before.
            }
            return 1;
        };

        std::mt19937 random(1);
        int interrupted = 0;
        int round = 0;
        for (; round < kills && !HasFailure(); ++round) {
            const pid_t writer = Fork(writeForEver);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 50'000));
            kill(writer, SIGKILL);
            ASSERT_EQ(Await(writer), -SIGKILL);

            for (const auto& [file, text] : PlayerFiles())
                EXPECT_NO_THROW(Utility::JsonUtil::ReadDocument(file));
            interrupted += LeftBy(writer, data.Path());
            clock.Advance(3600);
            const int progress = ContinuedProgress();
            EXPECT_THAT(progress - reported, testing::AnyOf(0, 1)) << "after kill " << round;
            expectRecords(progress);
            EXPECT_EQ(SettingLoader::Instance()->TryRead("TextSpeed"), "2");
        }
        fmt::print("{} kills, {} of them inside a write, {} saves\n", round, interrupted, reported.load());
    }

private:
    static constexpr int kSound = 0;
    static constexpr int kNotReached = 10;
    static constexpr int kFailedSilently = 11;

    int Spoil(const std::function<void()>& write, FileFault fault, int number, const Snapshot& after) const {
        {
            const FileFaultScope scope(fault, number);
            write();
            if (!scope.HasStruck())
                return kNotReached;
        }
        return PlayerFiles() != after && log.Problems().empty() ? kFailedSilently : kSound;
    }

    static void ExpectEachFileOldOrNew(const Snapshot& before, const Snapshot& after) {
        const auto stateIn = [](const Snapshot& files, const fs::path& file) {
            return files.contains(file) ? files.at(file) : "no such file";
        };
        const Snapshot now = PlayerFiles();
        for (const Snapshot* files : {&before, &after, &now}) {
            for (const auto& [file, text] : *files)
                EXPECT_THAT(stateIn(now, file), testing::AnyOf(stateIn(before, file), stateIn(after, file))) << file;
        }
    }
};

TEST_F(InterruptedWriteTest, ASaveThatReplacesTheOnlyOne) {
    SpoilEachOperationOf([] { SaveProgress(1); });
}

TEST_F(InterruptedWriteTest, ASaveThatPrunesAFullFolder) {
    for (int number = 1; number < 200; ++number)
        std::ofstream(SaveFilePath() / fmt::format("19990101-00{:02}{:02}_One_0.json", number / 60, number % 60));
    clock.Advance(1);
    SpoilEachOperationOf([] { SaveProgress(1); });
}

TEST_F(InterruptedWriteTest, ASetting) {
    SpoilEachOperationOf([] { SettingLoader::Instance()->Write("Resolution", "640x360"); });
}

TEST_F(InterruptedWriteTest, AChapterUnlock) {
    SpoilEachOperationOf(UnlockSecondChapter);
}

TEST_F(InterruptedWriteTest, AChapterListThatCouldNotBeReadIsNotOverwrittenWithLess) {
    UnlockSecondChapter();
    Reboot();
    {
        const FileFaultScope scope(FileFault::IoError, 0);
        ChapterController::Instance()->ChapterData();
    }
    EXPECT_EQ(log.Take("chapter.json"), 1);
    NewGame();
    EXPECT_EQ(Platform::ReadFile(ChapterProgressPath()), R"(["One","Two"])");
}

/// A kill cannot show what a power cut would: that rests on this order.
TEST_F(InterruptedWriteTest, ASaveIsOnTheDiskBeforeItGetsItsName) {
    const FileFaultScope scope(FileFault::None, 0);
    SaveProgress(1);
    EXPECT_THAT(scope.Operations(), testing::EndsWith("open write fsync rename open fsync "));
}

TEST_F(InterruptedWriteTest, NoSaveThatWasReportedWrittenIsLostToAKillAtAnyMoment) {
    KillAtRandomMoments();
}

/// The records of the repair room, which a save holds beside the variables: the eye's colours, the tapes in the drawer,
/// the modules cut out of the board and the room's state. Each progress has its own, so that a continued game shows
/// whether they came from the same save as its variables.
class SavedRecordsTest : public InterruptedWriteTest {
protected:
    SavedRecordsTest() : InterruptedWriteTest(kRoom, kRoomStory) {
        RunCommand("switch_fix_system_to BodyModule Head");
        SetRecords(0);
        SaveProgress(0);
    }

    struct Records {
        EyeColorState eye = EyeColorState::CannotImagineColor;
        std::vector<std::string> tapes;
        std::vector<std::string> modulesLeft;
        FixState state = FixState::Default;

        bool operator==(const Records&) const = default;
        friend void PrintTo(const Records& records, std::ostream* out) {
            *out << fmt::format("eye {}, tapes [{}], modules [{}], state {}", fmt::underlying(records.eye),
                                fmt::join(records.tapes, ", "), fmt::join(records.modulesLeft, ", "),
                                fmt::underlying(records.state));
        }
    };

    /// The modules cut out by then come first; the others stay. Records change only forwards, as in a story.
    static Records RecordsOf(int progress) {
        constexpr std::array kEyes{EyeColorState::CannotImagineColor, EyeColorState::CanSeeColor,
                                   EyeColorState::EyeDisorder, EyeColorState::HaveChip, EyeColorState::CanImagineColor};
        Records records{kEyes.at(static_cast<std::size_t>(progress) % kEyes.size()), {}, {}, FixState::BodyModule};
        for (int tape = 0; tape < std::min(progress, 3); ++tape)
            records.tapes.push_back(fmt::format("Tape {}", tape));
        for (const auto& [name, cutAt] : {std::pair{"Emo", 1}, {"Memory", 2}, {"Logic", 1'000'000}})
            if (progress < cutAt)
                records.modulesLeft.emplace_back(name);
        return records;
    }

    /// Brings the live records to those of that progress; the state is left to the caller.
    static void SetRecords(int progress) {
        const Records wanted = RecordsOf(progress);
        Eye().SetEyeColorState(wanted.eye);
        const std::vector<std::string> tapes = LiveRecords().tapes;
        for (const std::string& name : wanted.tapes)
            if (std::ranges::find(tapes, name) == tapes.end())
                Drawer().AddClue(std::make_shared<PunchTape>("c", name, "Kite"));
        for (const char* name : {"Emo", "Memory", "Logic"}) {
            const Ref<FixSystem::BodyModule> module = Board().FindBodyModuleByName(name);
            if (module && std::ranges::find(wanted.modulesLeft, name) == wanted.modulesLeft.end())
                Board().RemoveCutModule(module);
        }
    }

    static Records LiveRecords() {
        Records live{Eye().ColorState(), {}, {}, FixSystem::FixSystemCenter::Instance()->CurState()};
        for (const auto& tape : Drawer().Data().punchTapeFavorites)
            live.tapes.push_back(tape->clueName);
        for (const char* name : {"Emo", "Memory", "Logic"})
            if (Board().FindBodyModuleByName(name))
                live.modulesLeft.emplace_back(name);
        return live;
    }

private:
    static constexpr const char* kRoom = R"({"objects": [
  {"name": "Room", "template": "Repair/Room",
   "overrides": {
     "Board/Body Module Group": {"children": [{"name": "Pell", "template": "Repair/Pell/Body"}]},
     "Board/Head Module Group": {"children": [{"name": "Pell", "template": "Repair/Pell/Head"}]}}},
  {"name": "Clues", "template": "Repair/Clue/Clues"}
]})";
    static constexpr const char* kRoomStory = "node Start\n    do fade_out 0\nnode Center\n    do fade_out 0\n"
                                              "node IntoEyeView\n    stop\n";

    static EyeSystem& Eye() { return *Engine::Scenes::Get<EyeSystem>(Engine::Inactive::Include); }
    static FavoritesManager& Drawer() { return *FavoritesManager::Instance(); }
    static FixSystem::BodyModuleSystem& Board() { return FixSystem::Require<FixSystem::BodyModuleSystem>(); }
};

TEST_F(SavedRecordsTest, ASaveOfEveryRecordThatReplacesTheOnlyOne) {
    // Whether the state must still be switched depends on the save continued before: the save's name must not.
    const Engine::CalendarTime savedAt = clock.Calendar() + std::chrono::seconds(10);
    SpoilEachOperationOf([] { SaveProgress(1); },
                         [this](int progress) {
                             RunSeconds(2);
                             Records expected = RecordsOf(progress);
                             expected.state = progress == 1 ? FixState::Eye : FixState::BodyModule;
                             EXPECT_EQ(LiveRecords(), expected) << "continued at progress " << progress;
                         },
                         [this, savedAt] {
                             SetRecords(1);
                             RunCommand("switch_fix_system_to Eye");
                             clock.SetCalendar(savedAt);
                         });
}

TEST_F(SavedRecordsTest, NoRecordOfASaveReportedWrittenIsLostToAKillAtAnyMoment) {
    KillAtRandomMoments(SetRecords, [this](int progress) {
        RunSeconds(2);
        EXPECT_EQ(LiveRecords(), RecordsOf(progress)) << "continued at progress " << progress;
    });
}

/// The sorter's repair room as the story ships it, whose saves keep the state that the room was switched to last.
class SortersRoomTest : public InterruptedWriteTest {
protected:
    SortersRoomTest()
        : InterruptedWriteTest(
              Platform::ReadFile(Testing::BuiltContentFolder() / "Scenes/ShitouHeadiFixScene.scene.json"),
              "node Start\n    do fade_out 0\nnode Center\n    do fade_out 0\n") {}

    /// The first is the room's own, which the first save holds.
    static constexpr std::array<std::pair<const char*, FixState>, 3> kStates{
        {{"Clinic", FixState::Clinic}, {"Op", FixState::Op}, {"BodyModule Head", FixState::BodyModule}}};

    void SwitchFor(int progress) {
        RunCommand(fmt::format("switch_fix_system_to {}", kStates.at(static_cast<std::size_t>(progress) % 3).first));
    }
    void ExpectStateOf(int progress) {
        RunSeconds(3); // Until the saved state has been entered again.
        EXPECT_EQ(FixSystem::FixSystemCenter::Instance()->CurState(),
                  kStates.at(static_cast<std::size_t>(progress) % 3).second)
            << "continued at progress " << progress;
    }
};

TEST_F(SortersRoomTest, NoStateOfASaveReportedWrittenIsLostToAKillAtAnyMoment) {
    KillAtRandomMoments([this](int progress) { SwitchFor(progress); },
                        [this](int progress) { ExpectStateOf(progress); });
}

/// The whole story as it ships: its four chapters, their scenes and every record that their saves hold. Its saves are
/// those that a play of the story in English leaves, one at each beat.
class WholeStoryTest : public Testing::GameTest {
protected:
    WholeStoryTest() {
        UseBareTitle();
        Boot();
    }

    /// Made once for all the tests of the run, by the story's walk in a process of its own.
    static const std::vector<fs::path>& StorySaves() {
        static const Testing::TemporaryFolder folder;
        static const std::vector<fs::path> saves = PlayTheStory(folder.Path());
        return saves;
    }

    /// The save's beat, from its name: "20260307-120000_Courier_Head.json" is the courier's "Head".
    static std::pair<std::string, std::string> BeatOf(const fs::path& save) {
        const std::string name = save.stem().string();
        const std::size_t chapterAt = name.find('_') + 1;
        const std::size_t stageAt = name.find('_', chapterAt) + 1;
        return {name.substr(chapterAt, stageAt - chapterAt - 1), name.substr(stageAt)};
    }

    static fs::path NewestSave() {
        std::vector<fs::path> saves;
        for (const fs::path& file : Platform::FilesIn(SaveFilePath()))
            if (file.extension() == ".json")
                saves.push_back(file);
        return saves.empty() ? fs::path() : *std::ranges::max_element(saves);
    }

    /// Leaves that save alone in the folder, as the newest.
    static void PutBackAlone(const fs::path& save) {
        fs::remove_all(SaveFilePath());
        fs::create_directories(SaveFilePath());
        fs::copy_file(save, SaveFilePath() / save.filename());
    }

private:
    static std::vector<fs::path> PlayTheStory(const fs::path& data) {
        const std::string walker = (Platform::ExecutableFolder() / "marrowick-walkthrough").string();
        const std::string walk = (Testing::ProjectFolder() / "tests/walkthroughs/whole-story/in-english.walk").string();
        const std::string dataFolder = data.string();
        const pid_t walking = Fork([&] {
            const std::array arguments{walker.c_str(), walk.c_str(), "--data", dataFolder.c_str(),
                                       static_cast<const char*>(nullptr)};
            execv(walker.c_str(), const_cast<char* const*>(arguments.data()));
            return 127;
        });
        if (Await(walking) != 0)
            throw std::runtime_error("The story's walk did not play to its end");
        std::vector<fs::path> saves = Platform::FilesIn(data / "Marrowick/saves");
        std::ranges::sort(saves);
        return saves;
    }
};

/// Each round puts one of the story's saves back as the only one, spreading the rounds over the whole story, and a
/// writer continues it over and over, each time saving its beat again, until it is killed at a random moment: in a
/// write, a scene's load, a record's restoring or the title. The next run must continue a save that is whole, no older
/// than the newest that the writer had seen written, at the same beat of the same chapter.
TEST_F(WholeStoryTest, NoSaveOfTheStoryReportedWrittenIsLostToAKillAtAnyMoment) {
    constexpr int kLongestWaitMicroseconds = 400'000;
    struct Progress {
        std::atomic<int> written;     ///< Besides the one put back.
        std::array<char, 256> newest; ///< The name of the newest save seen written.
    };
    const std::vector<fs::path>& saves = StorySaves();
    ASSERT_GE(saves.size(), 4U);
    const int kills = KillsWanted(12);
    const Shared<Progress> progress;
    const auto continueForEver = [&] {
        for (;;) {
            Continue();
            RunCommand("auto_save"); // As the beat's node does, where it saves as it begins; others saved before it.
            const std::string newest = NewestSave().filename().string();
            fmt::format_to_n(progress->newest.data(), progress->newest.size() - 1, "{}", newest);
            progress->written = static_cast<int>(Platform::FilesIn(SaveFilePath()).size()) - 1;
            ReturnToTitle();
        }
        return 1;
    };

    std::mt19937 random(1);
    int interrupted = 0;
    int written = 0;
    std::set<std::string> chapters;
    int round = 0;
    for (; round < kills && !HasFailure(); ++round) {
        const fs::path& save = saves[static_cast<std::size_t>(round) * saves.size() / static_cast<std::size_t>(kills)];
        const auto [chapter, stage] = BeatOf(save);
        SCOPED_TRACE(fmt::format("kill {}, at the save {}", round, save.filename().string()));
        PutBackAlone(save);
        progress->written = 0;
        progress->newest = {};
        const pid_t writer = Fork(continueForEver);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestWaitMicroseconds));
        kill(writer, SIGKILL);
        ASSERT_EQ(Await(writer), -SIGKILL);

        for (const auto& [file, text] : PlayerFiles())
            EXPECT_NO_THROW(Utility::JsonUtil::ReadDocument(file));
        interrupted += LeftBy(writer, data.Path());
        written += progress->written;
        const std::string reported(progress->newest.data());
        const fs::path continued = NewestSave();
        if (!reported.empty()) {
            EXPECT_TRUE(fs::exists(SaveFilePath() / reported)) << reported << " was lost";
            EXPECT_GE(continued.filename().string(), reported);
        }
        Reboot();
        Continue();
        EXPECT_EQ(log.Problems(), "");
        EXPECT_EQ(Game().GetSceneSoName(), chapter) << "continued " << continued;
        EXPECT_EQ(Storage().TryGetValue<std::string>("$gameStage"), stage) << "continued " << continued;
        chapters.insert(chapter);
        ReturnToTitle();
    }
    if (round == kills && kills >= 4)
        EXPECT_EQ(chapters.size(), 4U) << "the kills did not cover every chapter";
    fmt::print("{} kills over {} saves of {} chapters, {} of them inside a write; the writers wrote {} saves\n", round,
               saves.size(), chapters.size(), interrupted, written);
}

} // namespace
} // namespace Orvane
