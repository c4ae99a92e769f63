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
#include "repair/tape/FavoritesManager.h"
#include "repair_flow/FixSystemCenter.h"
#include "support/Folders.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <random>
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

    /// Without the files that a killed write leaves beside them.
    static Snapshot PlayerFiles() {
        Snapshot files;
        for (const fs::path& folder : {SaveFilePath(), PlayerConfigFolder()}) {
            for (const fs::path& file : Platform::FilesIn(folder)) {
                if (file.extension() != ".tmp")
                    files[file] = Platform::ReadFile(file);
            }
        }
        return files;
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
        const char* wanted = std::getenv("MARROWICK_KILLS");
        const int kills = wanted ? std::stoi(wanted) : 20;
        void* shared =
            mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        auto& reported = *new (shared) std::atomic<int>(0);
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
            for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
                interrupted += entry.path().string().ends_with(fmt::format(".{}.tmp", writer)) ? 1 : 0;
            clock.Advance(3600);
            const int progress = ContinuedProgress();
            EXPECT_THAT(progress - reported, testing::AnyOf(0, 1)) << "after kill " << round;
            expectRecords(progress);
            EXPECT_EQ(SettingLoader::Instance()->TryRead("TextSpeed"), "2");
        }
        fmt::print("{} kills, {} of them inside a write, {} saves\n", round, interrupted, reported.load());
        munmap(shared, sizeof(std::atomic<int>));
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

} // namespace
} // namespace Orvane
