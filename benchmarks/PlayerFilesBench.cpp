// Reading and writing the player's files as they grow: a save with many dialogue variables, and a settings file with
// many keys, which is read again at each write. Each should cost in step with its size.
#include "framework/config/ConfigContainer.h"
#include "game/storage/SaveFile.h"
#include "platform/Files.h"
#include "support/Folders.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace Orvane;

class PlayerFiles {
public:
    PlayerFiles() { _run.StartApplication({Testing::BuiltContentFolder(), _data.Path()}); }
    PlayerFiles(const PlayerFiles&) = delete;
    PlayerFiles& operator=(const PlayerFiles&) = delete;
    ~PlayerFiles() { _run.QuitApplication(); }

    std::filesystem::path File(std::string_view name) const { return _data.Path() / name; }

private:
    Testing::TemporaryFolder _data;
    Testing::HeadlessRun _run;
};

/// Written out by hand, so that making it costs the same whatever the readers do.
std::string ObjectOf(std::int64_t memberCount, std::string_view nameFormat, std::string_view value) {
    std::string text = "{";
    for (std::int64_t index = 0; index < memberCount; ++index)
        text += fmt::format(fmt::runtime(nameFormat), index) + ": " + std::string(value) +
                (index + 1 < memberCount ? ",\n" : "");
    return text + "}";
}

void ReadSave(benchmark::State& state) {
    const PlayerFiles files;
    const std::filesystem::path path = files.File("save.json");
    Platform::ReplaceFile(
        path, fmt::format(R"({{"systemData": {{}}, "floatDict": {}, "stringDict": {{}}, "boolDict": {{}}}})",
                          ObjectOf(state.range(), "\"$global.counter{}\"", "3.5")));
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(SaveFile::Read(path));
    state.SetComplexityN(state.range());
}

void WriteSave(benchmark::State& state) {
    const PlayerFiles files;
    SaveFile save;
    for (std::int64_t index = 0; index < state.range(); ++index)
        save.variables.floats.emplace(fmt::format("$global.counter{}", index), 3.5F);
    for ([[maybe_unused]] const auto iteration : state)
        save.Write(files.File("save.json"));
    state.SetComplexityN(state.range());
}

void WriteSetting(benchmark::State& state) {
    const PlayerFiles files;
    Platform::ReplaceFile(files.File("setting.json"), ObjectOf(state.range(), "\"Key{}\"", "\"value\""));
    Kit::ConfigContainer settings(files.File("setting.json"));
    bool on = false;
    for ([[maybe_unused]] const auto iteration : state)
        settings.Write("Key0", (on = !on) ? "on" : "off");
    state.SetComplexityN(state.range());
}

/// With the curve that fits the times best.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
}

} // namespace

BENCHMARK(ReadSave)->Apply(Sizes);
BENCHMARK(WriteSave)->Apply(Sizes);
BENCHMARK(WriteSetting)->Apply(Sizes);
