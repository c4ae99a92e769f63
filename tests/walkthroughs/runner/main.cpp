// marrowick-walkthrough: plays the real game, headless, from a script (docs/testing.md).

#include "support/Folders.h"
#include "walkthroughs/runner/Player.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Walkthrough {
namespace {

bool IsRestart(const Statement& statement) {
    return statement.words == std::vector<std::string>{"restart"};
}

/// Carries out "content" and "without", which change the content before anything runs, and takes them out.
void ChangeContent(std::vector<Statement>& script, const Testing::ScratchContent& content) {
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
    const std::string problems = player.Finish();
    if (!problems.empty())
        fmt::print(stderr, "{}\nFAILED: the game logged a problem as it quit after this\n{}", place, problems);
    return problems.empty();
}

/// This process never runs the game itself, so each child starts as clean as a new program.
bool InNewProcess(const std::function<bool()>& play) {
    const pid_t child = fork();
    if (child == 0)
        std::exit(play() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        throw std::system_error(errno, std::generic_category(), "Cannot start the game");
    if (WIFSIGNALED(status))
        fmt::print(stderr, "FAILED: the game died of signal {}\n", WTERMSIG(status));
    return status == 0;
}

bool PlayScript(const std::filesystem::path& file, Setup setup) {
    const Testing::ScratchContent content(setup.application.contentFolder);
    const Testing::TemporaryFolder data;
    const Testing::TemporaryFolder album;
    setup.application.contentFolder = content.Path();
    setup.albumFolder = album.Path();
    if (setup.application.dataFolder.empty())
        setup.application.dataFolder = data.Path();

    std::vector<Statement> script = ReadScript(file);
    ChangeContent(script, content);
    for (auto begin = script.begin();; ++setup.restarts) {
        const auto end = std::find_if(begin, script.end(), IsRestart);
        if (!InNewProcess([&] { return PlayRun(setup, {script.begin(), begin}, {begin, end}); }))
            return false;
        if (end == script.end())
            return true;
        begin = end + 1;
    }
}

} // namespace
} // namespace Walkthrough

int main(int argc, char** argv) {
    std::filesystem::path file;
    Walkthrough::Setup setup{{Testing::BuiltContentFolder(), "", /*seed=*/1}};
    CLI::App commandLine("Plays Marrowick from a script, with no display.", "marrowick-walkthrough");
    commandLine.add_option("FILE", file, "The script")->required()->check(CLI::ExistingFile);
    commandLine.add_option("--content", setup.application.contentFolder, "The content")->check(CLI::ExistingDirectory);
    commandLine.add_option("--data", setup.application.dataFolder, "Where saves go; a temporary folder by default");
    commandLine.add_option("--seed", setup.application.seed, "The seed of all chance");
    commandLine.add_option("--fps", setup.framesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
    commandLine.add_option("--shots", setup.shotsFolder, "Where screenshots go; none are drawn without it");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return Walkthrough::PlayScript(file, setup) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
