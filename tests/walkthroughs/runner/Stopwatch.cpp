#include "walkthroughs/runner/Stopwatch.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/World.h"
#include "game/loop/GameManager.h"
#include "platform/Memory.h"

#include <fmt/ranges.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

namespace Walkthrough {
namespace {

using namespace Engine;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

bool IsAtTitle() {
    const auto game = Orvane::GameManager::Instance();
    return !game || !game->state.isInGame;
}

std::string NameOfView() {
    const Ref<VirtualCamera> camera = CameraBrain::ActiveCamera();
    const std::string place = fmt::format("{}: {}", Service<World>().Scenes().back()->Address(),
                                          camera ? camera->Object().Name() : "no camera");
    return place + (IsAtTitle() ? ", title" : Time::Scale() == 0 ? ", paused" : "");
}

} // namespace

Stopwatch::Stopwatch(Testing::HeadlessRun& run, int every) : _every(every) {
    run.window.ShowIn(_window);
    run.step = [this] { RunFrame(); };
}

std::string Stopwatch::Figures() const {
    std::string table = fmt::format("{:50}{:>8}{:>10}{:>10}{:>10}{:>10}\n", "view", "frames", "median ms", "95% ms",
                                    "cpu ms", "logic ms");
    for (const auto& [view, samples] : _views)
        table += fmt::format("{:50}{:8}{:10.2f}{:10.2f}{:10.2f}{:10.3f}\n", view, samples.frame.size(),
                             Percentile(samples.frame, 50), Percentile(samples.frame, 95),
                             Percentile(samples.processor, 50), Percentile(samples.logic, 50));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return table + fmt::format("MiB at the title: {}\nMiB at the peak: {}\n", fmt::join(_mebibytesAtTitle, " "),
                               usage.ru_maxrss / 1024);
}

void Stopwatch::RunFrame() {
    const std::int64_t phase = Time::FrameCount() % _every;
    if (phase == 0) {
        TimeFrame();
        return;
    }
    Application::Current().Step();
    if (phase == _every - 1) // A timed frame follows a drawn one, and finds the caches as it would in play.
        Draw();
}

void Stopwatch::TimeFrame() {
    const double processorStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double start = Milliseconds(CLOCK_MONOTONIC);
    Application::Current().Step();
    const double logic = Milliseconds(CLOCK_MONOTONIC) - start;
    Draw();
    const double frame = Milliseconds(CLOCK_MONOTONIC) - start;
    const double processor = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart;

    Samples& samples = _views[NameOfView()];
    samples.frame.push_back(frame);
    samples.logic.push_back(logic);
    samples.processor.push_back(processor);
    if (!std::exchange(_wasAtTitle, IsAtTitle()) && _wasAtTitle)
        _mebibytesAtTitle.emplace_back();
    if (_wasAtTitle)
        _mebibytesAtTitle.back() = Platform::ResidentBytes() >> 20;
}

void Stopwatch::Draw() {
    FrameLoop::On(Phase::Draw).Emit();
    _window.Present();
}

} // namespace Walkthrough
