// The player's program: it reads the command line, opens the devices and runs the game until its window is closed.

#include "app/Startup.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/Fonts.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/SdlWindow.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

namespace {

namespace fs = std::filesystem;

/// Throws one sentence for the player when the game cannot run.
void Play(const Engine::ApplicationOptions& options) {
    // The error_code overload does not throw, so a folder that is missing and one that cannot be
    // read end in the same sentence for the player.
    if (std::error_code ignored; !fs::is_directory(options.contentFolder / "Scenes", ignored))
        throw std::runtime_error(fmt::format("The game's content is not in {}.", options.contentFolder.string()));

    // A second copy would write its own chapter list and settings over the first one's.
    const Platform::FolderLock dataFolder(options.dataFolder);
    if (dataFolder.HeldElsewhere())
        throw std::runtime_error(fmt::format(
            "Marrowick is already running with the files in {}: close it first, so that neither overwrites the other's "
            "progress.",
            options.dataFolder.string()));

    // Locals are destroyed in reverse order: first the application, then the devices handed to it,
    // and last the folder lock, which is therefore still held while the others shut down. Keep the
    // declarations in this order.
    Platform::SystemClock clock;
    Platform::SystemDesktop desktop;
    Platform::SoundDevice sound(Platform::SoundOutput::Speakers);
    Platform::SdlWindow window("Marrowick");
    Engine::Application application({clock, window, desktop, sound}, options);

    // Both checks run once the application exists but before Run, so a failure ends in one
    // sentence and the game loop never starts.
    if (const std::optional<std::string> problem = Engine::Service<Engine::Fonts>().FindProblem())
        throw std::runtime_error(*problem);
    if (!Orvane::StartGame())
        throw std::runtime_error(fmt::format("The game's content in {} is damaged.", options.contentFolder.string()));
    application.Run();
}

} // namespace

int main(int argc, char** argv) {
    // With the program in /opt/game/bin, the content is looked for in
    // /opt/game/share/marrowick/content. dataFolder is left empty on purpose here, as the sign
    // that no --data was given.
    Engine::ApplicationOptions options{
        .contentFolder = Platform::ExecutableFolder().parent_path() / "share/marrowick/content",
        .seed = std::random_device()(),
    };
    CLI::App commandLine("Marrowick: a repair clinic for mechanical patients.", "marrowick");
    commandLine.set_version_flag("--version", fmt::format("Marrowick {}", Engine::Application::Version()));
    commandLine.add_option("--content", options.contentFolder, "The folder of the game's content")->option_text("DIR");
    commandLine.add_option("--data", options.dataFolder, "The folder of saves, settings and logs")->option_text("DIR");
    // This macro returns from main by itself, after a bad command line and also after --help or
    // --version, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    // Declared outside the try, so it is still listening while an exception unwinds Play and its
    // locals are destroyed.
    const Engine::Log::Listener terminal(Engine::Log::PrintProblem);
    try {
        // The lookup is inside the try, so a std::exception thrown by it is printed like those
        // from Play.
        if (options.dataFolder.empty())
            options.dataFolder = Platform::UserDataFolder() / "marrowick";
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
