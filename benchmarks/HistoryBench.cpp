// Opening a long dialogue history. The time reported is that of the longest single frame, from the opening until every
// row exists, and from the closing until the panel has gone: what the player would feel as a stall.
#include "app/Startup.h"
#include "game/panels/RecordPanel.h"
#include "game/panels/UIManager.h"
#include "support/Folders.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace Orvane;

/// That many lines, each a long sentence with a tag in it.
void FillHistory(UI::RecordPanel& panel, std::size_t lineCount) {
    for (std::size_t index = 0; index < lineCount; ++index)
        panel.AppendDialogLine(
            {.lineText = fmt::format(
                 "Parcel {} is <b>dry</b>, which is more than I can say for myself, my hat or my wheel.", index)});
}

void OpenHistory(benchmark::State& state) {
    const Testing::TemporaryFolder data;
    Testing::HeadlessRun run;
    run.StartApplication({Testing::BuiltContentFolder(), data.Path()});
    StartGame();
    run.RunSeconds(1);

    UI::RecordPanel& panel = *UIManager::Instance()->GetPanel<UI::RecordPanel>();
    const auto lineCount = static_cast<std::size_t>(state.range());
    FillHistory(panel, lineCount);

    const Platform::SystemClock clock;
    const auto timeFrame = [&](const std::function<void()>& input) {
        const double start = clock.Seconds();
        input();
        run.RunFrames();
        return clock.Seconds() - start;
    };
    for ([[maybe_unused]] const auto iteration : state) {
        const double opening = timeFrame([] { UIManager::Instance()->ShowPanel<UI::RecordPanel>(); });
        double filling = 0;
        while (panel.recordRoot->ChildCount() < lineCount)
            filling = std::max(filling, timeFrame([] {}));
        run.RunFrames(2);
        const double steady = timeFrame([] {});
        double closing = timeFrame(UI::RecordPanel::ReturnGame);
        while (panel.IsOpen())
            closing = std::max(closing, timeFrame([] {}));
        run.RunSeconds(1);

        state.SetIterationTime(std::max({opening, filling, closing}));
        state.counters = {{"opening_ms", opening * 1000},
                          {"filling_ms", filling * 1000},
                          {"steady_ms", steady * 1000},
                          {"closing_ms", closing * 1000}};
    }
    run.QuitApplication();
}
BENCHMARK(OpenHistory)->Arg(120)->Arg(5000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
