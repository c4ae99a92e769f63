// The kits that the game uses in every frame. Each benchmark fails if it allocates once its pools are warm.
#include "benchmarks/support/Allocations.h"
#include "framework/actions/ActionKit.h"
#include "framework/actions/ActionKitTarnBehaviourEvents.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/selectors/SingleSelector.h"
#include "support/Folders.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

using namespace Orvane;
using namespace Orvane::Kit;
using Framework::EnumEventSystem;

class Kits : public Testing::HeadlessRun {
public:
    explicit Kits(benchmark::State& state) : _state(state) {
        StartApplication({Testing::BuiltContentFolder(), _data.Path()});
        host = SceneObject::Create("Host").Add<ActionKitTarnBehaviourEvents>();
    }
    ~Kits() { QuitApplication(); }

    /// Also fails unless each round adds `callsPerRound` to `calls`: work that is not done allocates nothing either.
    template <class Round>
    void Measure(std::int64_t callsPerRound, Round round) {
        constexpr int kWarmingRounds = 3;
        for (int count = 0; count < kWarmingRounds; ++count)
            round();
        calls = 0;
        std::int64_t allocations = 0;
        while (_state.KeepRunning()) {
            const std::int64_t before = Benchmarks::AllocationCount();
            round();
            allocations += Benchmarks::AllocationCount() - before;
        }
        _state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
        if (allocations > 0)
            _state.SkipWithError("it allocates with warm pools");
        else if (calls != callsPerRound * _state.iterations())
            _state.SkipWithError("not every callback was called");
    }

    auto Count() {
        return [this] { ++calls; };
    }

    Ref<Component> host;
    std::int64_t calls = 0;

private:
    benchmark::State& _state;
    Testing::TemporaryFolder _data;
};

/// To that many listeners: once with no argument, and once with a text too long to be copied without the heap.
void KitSend(benchmark::State& state) {
    Kits kits(state);
    for (int listener = 0; listener < state.range(); ++listener) {
        EnumEventSystem::Global().Register(EventEnum::PlugIn, kits.host, kits.Count());
        EnumEventSystem::Global().Register(EventEnum::SceneLoad, kits.host, [&](const std::string&) { ++kits.calls; });
    }
    const std::string sceneName(100, 's');
    kits.Measure(2 * state.range(), [&] {
        EnumEventSystem::Global().Send(EventEnum::PlugIn);
        EnumEventSystem::Global().Send(EventEnum::SceneLoad, sceneName);
    });
}
BENCHMARK(KitSend)->Arg(0)->Arg(1)->Arg(100);

/// That many delays side by side, from their start to their recycling. The starter keeps each controller.
void KitDelays(benchmark::State& state) {
    Kits kits(state);
    std::vector<ControllerPtr> controllers(static_cast<std::size_t>(state.range()));
    kits.Measure(2 * state.range(), [&] {
        for (ControllerPtr& controller : controllers)
            controller = ActionKit::Delay(0.01f, kits.Count())->Start(kits.host, kits.Count());
        kits.RunFrames(3);
    });
}
BENCHMARK(KitDelays)->Arg(1)->Arg(100);

/// Every type but those that wrap a routine, a task or a tween, each of which has memory of its own.
void KitCompoundAction(benchmark::State& state) {
    Kits kits(state);
    kits.Measure(6, [&] {
        ActionKit::Sequence()
            ->Callback(kits.Count())
            ->NextFrame()
            ->Condition([] { return true; })
            ->Parallel([&](ISequence& both) { both.Delay(0, kits.Count())->Lerp01(0.01f, {}, kits.Count()); })
            ->Repeat(2, [&](ISequence& pass) { pass.Callback(kits.Count()); })
            ->StartGlobal(kits.Count());
        kits.RunFrames(8);
    });
}
BENCHMARK(KitCompoundAction);

void KitWeightedDraw(benchmark::State& state) {
    Kits kits(state);
    std::vector<int> items(static_cast<std::size_t>(state.range()));
    std::iota(items.begin(), items.end(), 1);
    Framework::SingleSelector<int> selector(items, std::identity());
    kits.Measure(1, [&] { kits.calls += selector.Select() > 0 ? 1 : 0; });
}
BENCHMARK(KitWeightedDraw)->Arg(10)->Arg(10'000);

} // namespace
