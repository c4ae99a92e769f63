// Measures a run of the game in a real window (docs/performance.md): what a frame costs in each view, and the memory.
// It takes over the run's frames, and draws only some of them, so that a whole story takes minutes. Each run adds its
// samples to one file, so that the runs of several scripts, each in its own process, make one table.
#pragma once

#include "platform/SdlWindow.h"
#include "support/HeadlessRun.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Walkthrough {

class Stopwatch {
public:
    /// Before the run's application starts. It times one frame in `every`.
    Stopwatch(Testing::HeadlessRun& run, int every);

    /// Adds this run's samples and memory to the file.
    void Record(const std::filesystem::path& samples) const;
    /// A table of the views in the file, and the memory at each return to the title and at its peak.
    static std::string Figures(const std::filesystem::path& samples);

private:
    struct Sample {
        std::string view;
        double frame = 0; // In milliseconds.
        double logic = 0;
        double processor = 0; // Of all threads.
    };

    void RunFrame();
    void TimeFrame();
    void Draw();

    Platform::SdlWindow _window{"Marrowick", Platform::Pacing::Unlimited};
    int _every;
    std::vector<Sample> _samples;
    std::vector<std::int64_t> _mebibytesAtTitle; // At the end of each stay there.
    bool _wasAtTitle = false;
};

} // namespace Walkthrough
