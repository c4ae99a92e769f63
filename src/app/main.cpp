#include "engine/core/Application.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App commandLine("Marrowick: a repair clinic for mechanical patients.", "marrowick");
    commandLine.set_version_flag("--version", std::string(Engine::Application::Version()));
    CLI11_PARSE(commandLine, argc, argv);
    return 0;
}
