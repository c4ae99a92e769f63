#include "walkthroughs/runner/Stopwatch.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "platform/Memory.h"
#include "walkthroughs/runner/ViewNames.h"

#include <fmt/ranges.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>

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

} // namespace

Stopwatch::Stopwatch(Testing::HeadlessRun& run, int every) : _every(every) {
    run.window.ShowIn(_window);
    run.step = [this] { RunFrame(); };
}

// A line for each sample: "frame", its three times and its view; and one for each memory figure: "title" or "peak".
void Stopwatch::Record(const std::filesystem::path& samples) const {
    std::ofstream file(samples, std::ios::app);
    for (const Sample& sample : _samples)
        file << fmt::format("frame\t{}\t{}\t{}\t{}\n", sample.frame, sample.logic, sample.processor, sample.view);
    for (const std::int64_t mebibytes : _mebibytesAtTitle)
        file << fmt::format("title\t{}\n", mebibytes);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    file << fmt::format("peak\t{}\n", usage.ru_maxrss / 1024);
    if (!file.flush())
        throw std::runtime_error("Cannot write the samples to " + samples.string());
}

std::string Stopwatch::Figures(const std::filesystem::path& samples) {
    struct Times {
        std::vector<double> frame, logic, processor;
    };
    std::map<std::string, Times> views;
    std::vector<std::string> atTitle;
    long peak = 0;
    std::ifstream file(samples);
    for (std::string kind; std::getline(file, kind, '\t');) {
        if (kind == "frame") {
            double frame = 0, logic = 0, processor = 0;
            std::string view;
            file >> frame >> logic >> processor;
            file.ignore();
            std::getline(file, view);
            Times& times = views[view];
            times.frame.push_back(frame);
            times.logic.push_back(logic);
            times.processor.push_back(processor);
        } else {
            std::string mebibytes;
            std::getline(file, mebibytes);
            if (kind == "title")
                atTitle.push_back(mebibytes);
            else
                peak = std::max(peak, std::stol(mebibytes));
        }
    }
    std::string table = fmt::format("{:50}{:>8}{:>10}{:>10}{:>10}{:>10}\n", "view", "frames", "median ms", "95% ms",
                                    "cpu ms", "logic ms");
    for (const auto& [view, times] : views)
        table += fmt::format("{:50}{:8}{:10.2f}{:10.2f}{:10.2f}{:10.3f}\n", view, times.frame.size(),
                             Percentile(times.frame, 50), Percentile(times.frame, 95), Percentile(times.processor, 50),
                             Percentile(times.logic, 50));
    return table + fmt::format("MiB at the title: {}\nMiB at the peak: {}\n", fmt::join(atTitle, " "), peak);
}

// The first frame of a start loads the first scenes, and shows nothing yet: it is timed with the rest of the way to
// the title, by `measure-game start`, not as a view.
void Stopwatch::RunFrame() {
    const std::int64_t frame = Time::FrameCount();
    const std::int64_t phase = frame % _every;
    if (phase == 0 && frame > 0) {
        TimeFrame();
        return;
    }
    Application::Current().Step();
    if (frame == 0 ||
        phase == _every - 1) // A timed frame follows a drawn one, and finds the caches as it would in play.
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

    _samples.push_back({NameOfView(), frame, logic, processor});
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
