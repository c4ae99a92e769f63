// marrowick-walkthrough: plays the real game, headless, from a script (docs/testing.md).

#include "support/Folders.h"
#include "walkthroughs/runner/Player.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace Walkthrough {
namespace {

// The word must stand alone; a "restart" with more words is passed to the player like other
// statements.
bool IsRestart(const Statement& statement) {
    return statement.words == std::vector<std::string>{"restart"};
}

/// Carries out "content" and "without", which change the content before anything runs, and takes them out.
void ChangeContent(std::vector<Statement>& script, const Testing::ScratchContent& content) {
    // These act on the whole script wherever they stand in it, even after a "restart". One with
    // the wrong number of words is left in the script.
    std::erase_if(script, [&](const Statement& statement) {
        const std::vector<std::string>& words = statement.words;
        if (words.size() == 2 && words[0] == "content")
            content.Overlay(statement.file.parent_path() / words[1]);
        else if (words.size() == 2 && words[0] == "without")
            content.Remove(words[1]);
        else
            return false;
        return true;
    });
}

// Plays one stretch between restarts. Statements from earlier stretches are recalled and not
// played, and a failure of any standard exception type ends the stretch with the statement it
// happened at.
bool PlayRun(const Setup& setup, std::span<const Statement> earlier, std::span<const Statement> statements) {
    Player player(setup);
    std::string place;
    try {
        for (const Statement& statement : earlier)
            if (!IsRestart(statement))
                player.Recall(statement);
        for (const Statement& statement : statements) {
            place = statement.Describe();
            player.Play(statement);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\nFAILED: {}\n{}", place, failure.what(), player.Report());
        return false;
    }
    // Problems logged while quitting also fail the run, and `place` still names the last statement
    // played.
    const std::string problems = player.Finish();
    if (!problems.empty())
        fmt::print(stderr, "{}\nFAILED: the game logged a problem as it quit after this\n{}", place, problems);
    return problems.empty();
}

/// This process never runs the game itself, so each child starts as clean as a new program.
bool InNewProcess(const std::function<bool()>& play) {
    const pid_t child = fork();
    // The child must leave here, or it would return into the caller's loop and play the rest of
    // the script as well. std::exit does not destroy local objects, so the child's copies of the
    // temporary folders up the stack are left alone for the parent.
    if (child == 0)
        std::exit(play() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A failed fork is tested first, because waitpid with -1 would wait for any child.
    if (child < 0 || waitpid(child, &status, 0) != child)
        throw std::system_error(errno, std::generic_category(), "Cannot start the game");
    if (WIFSIGNALED(status))
        fmt::print(stderr, "FAILED: the game died of signal {}\n", WTERMSIG(status));
    // Only a normal exit with code 0 gives a status of 0, so death by a signal counts as a failure
    // too.
    return status == 0;
}

// Plays the script from `first`, with one process for each stretch between restarts. For "a,
// restart, b" the first process plays a, and the second recalls a and plays b with the restart
// count one higher. A restart at the very end still starts the game once more, with nothing to
// play. The first stretch to fail ends it all.
bool PlayFrom(const std::vector<Statement>& script, std::ptrdiff_t first, Setup setup) {
    for (auto begin = script.begin() + first;; ++setup.restarts) {
        const auto end = std::find_if(begin, script.end(), IsRestart);
        if (!InNewProcess([&] { return PlayRun(setup, {script.begin(), begin}, {begin, end}); }))
            return false;
        if (end == script.end())
            return true;
        begin = end + 1;
    }
}

struct Resumption {
    std::vector<Statement> steps;
    bool isAlone = false; ///< The steps are played without the rest of the script.
};

/// Plays the rest of the script once more from each checkpoint, with the data folder as it stood there.
bool PlayFromCheckpoints(const std::vector<Statement>& script, const Resumption& resume, Setup setup) {
    // The folder is taken out of the setup, so the replays are given no checkpoint folder of their
    // own.
    const std::filesystem::path checkpoints = std::exchange(setup.checkpointFolder, {});
    ++setup.restarts;
    for (std::ptrdiff_t index = 0, count = 0; index < std::ssize(script); ++index) {
        if (script[index].words.front() != "checkpoint")
            continue;
        // Each replay works on a fresh copy. With steps s, the script "a, checkpoint, b" becomes
        // "a, s, checkpoint, b" and is played from s on, with a recalled; played alone, it becomes
        // "a, s" and ends there.
        std::vector<Statement> resumed = script;
        if (resume.isAlone)
            resumed.resize(index);
        resumed.insert(resumed.begin() + index, resume.steps.begin(), resume.steps.end());
        // Checkpoint folders are numbered from 0 in script order, and every "checkpoint" statement
        // must be counted to stay in step with them. The number in the setup starts from 1, as
        // `count` has just been raised: the second checkpoint uses folder "1" and number 2.
        setup.application.dataFolder = checkpoints / std::to_string(count++);
        setup.checkpoint = static_cast<int>(count);
        if (!PlayFrom(resumed, index, setup)) {
            fmt::print(stderr, "This was after resuming from {}\n", script[index].Describe());
            return false;
        }
    }
    return true;
}

/// Takes "resume-checkpoints FILE [alone]" out of the script and gives that file's statements. The first holds: a
/// script that includes another walk resumes its checkpoints in its own way.
std::optional<Resumption> TakeResumeSteps(std::vector<Statement>& script) {
    const auto isResume = [](const Statement& statement) { return statement.words.front() == "resume-checkpoints"; };
    const auto found = std::ranges::find_if(script, isResume);
    if (found == script.end())
        return std::nullopt;
    Words words(std::span(found->words).subspan(1));
    // The braces evaluate from left to right, so the file's name is taken before "alone" is looked
    // for.
    Resumption resume{ReadScript(found->file.parent_path() / words.Take("a file")), words.TakeIf("alone")};
    words.ExpectEnd();
    // All such statements go, not just the first. This must come last, because `found` and `words`
    // point into the script until here.
    std::erase_if(script, isResume);
    return resume;
}

// The folders are local, so they last through the first play and all replays, and each script gets
// new ones. A data folder given by the caller is used as it is, and is then shared by all the
// scripts.
bool PlayScript(const std::filesystem::path& file, Setup setup) {
    const Testing::ScratchContent content(setup.application.contentFolder);
    const Testing::TemporaryFolder data;
    const Testing::TemporaryFolder album;
    const Testing::TemporaryFolder checkpoints;
    setup.application.contentFolder = content.Path();
    setup.albumFolder = album.Path();
    if (setup.application.dataFolder.empty())
        setup.application.dataFolder = data.Path();

    std::vector<Statement> script = ReadScript(file);
    // The content is changed before the resume steps are read, so only lines of the script and its
    // includes are carried out here, not those of the steps file.
    ChangeContent(script, content);
    const auto resume = TakeResumeSteps(script);
    if (resume)
        setup.checkpointFolder = checkpoints.Path();
    // The order matters: the replays start from the data folders that the first play leaves
    // behind, so they run only if it succeeded.
    return PlayFrom(script, 0, setup) && (!resume || PlayFromCheckpoints(script, *resume, setup));
}

} // namespace
} // namespace Walkthrough

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    Walkthrough::Setup setup{{Testing::BuiltContentFolder(), "", /*seed=*/1}};
    CLI::App commandLine("Plays Marrowick from a script, with no display.", "marrowick-walkthrough");
    commandLine.add_option("FILE", files, "The scripts, played one after another")
        ->required()
        ->check(CLI::ExistingFile);
    commandLine.add_option("--content", setup.application.contentFolder, "The content")->check(CLI::ExistingDirectory);
    commandLine.add_option("--data", setup.application.dataFolder, "Where saves go; a temporary folder by default");
    commandLine.add_option("--seed", setup.application.seed, "The seed of all chance");
    commandLine.add_option("--fps", setup.framesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
    commandLine.add_option("--shots", setup.shotsFolder, "Where screenshots go; none are drawn without it");
    commandLine.add_option("--measure", setup.measureEvery,
                           "Draws and times one frame in so many, in a real window, and prints one table for all");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // One samples file serves every script and every child process, which is why the folder is
        // made out here and the table is printed once, after the last script.
        const Testing::TemporaryFolder samples;
        setup.samplesFile = samples.Path() / "samples";
        // The first script to fail stops the rest, and then no table is printed.
        for (const std::filesystem::path& file : files)
            if (!Walkthrough::PlayScript(file, setup))
                return EXIT_FAILURE;
        if (setup.measureEvery > 0)
            std::cout << Walkthrough::Stopwatch::Figures(setup.samplesFile) << std::flush;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Unreadable files and malformed includes end up here; a statement that fails in play has
        // already been reported by its child process.
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
