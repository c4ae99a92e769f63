// Compiling a long story, whose time should grow in step with its length.
#include "engine/script/compiler/Compiler.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

// Must match the number of lines in the node template below, or the story's length will not be
// what the argument asks for.
constexpr int kLinesPerNode = 10;

/// A story of about `lines` lines that uses every common kind of statement.
std::string WriteStory(int lines) {
    // Rounds down, and the declaration adds one line: 12,500 gives 1,250 nodes and 12,501 lines.
    const int nodes = lines / kLinesPerNode;
    std::string story = "$asked starts as 0\n";
    for (int node = 0; node < nodes; ++node) {
        // Doubled braces come out as single ones in the story. The node's number keeps titles and
        // line tags unique, and the last node leads back to Stop 0.
        story += fmt::format(R"(node Stop {0}
    do fade_in 0.5
    Pell: I have {{$asked}} parcels left, and none of them is waterproof.  @parcels-{0}
    if $asked is above 2 and not check_visited($asked, 3)
        Pell (bubbleIdx 1): You did ask.  @asked-{0} +auto_next
    offer Me: Who are they for?  @who-{0}
        let $asked be $asked + 1
    or Me: Come in out of the rain.  @come-{0}
        wait 0.5 seconds
    go to Stop {1}
)",
                             node, (node + 1) % nodes);
    }
    return story;
}

void CompileScript(benchmark::State& state) {
    const std::vector<Engine::Script::SourceFile> files{{"story.talk", WriteStory(static_cast<int>(state.range()))}};
    while (state.KeepRunning()) {
        const Engine::Script::Compilation result = Engine::Script::Compile("Story", files);
        // An error also ends the loop, as the time of a failed compilation would mean nothing.
        if (!result.errors.empty())
            state.SkipWithError(result.errors.front().c_str());
    }
    state.SetComplexityN(state.range());
}

BENCHMARK(CompileScript)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
