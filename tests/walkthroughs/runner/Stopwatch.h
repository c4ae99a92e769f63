// Measures a run of the game in a real window (docs/performance.md): what a frame costs in each view, and the memory.
// It takes over the run's frames, and draws only some of them, so that a whole story takes minutes.
#pragma once

#include "platform/SdlWindow.h"
#include "support/HeadlessRun.h"

#include <map>
#include <string>
#include <vector>

namespace Walkthrough {

class Stopwatch {
public:
    /// Before the run's application starts. It times one frame in `every`.
    Stopwatch(Testing::HeadlessRun& run, int every);

    /// A table of the views, and the memory at each return to the title and at its peak.
    std::string Figures() const;

private:
    // In milliseconds, one of each for every frame that was timed.
    struct Samples {
        std::vector<double> frame;
        std::vector<double> logic;
        std::vector<double> processor; // Of all threads.
    };

    void RunFrame();
    void TimeFrame();
    void Draw();

    Platform::SdlWindow _window{"Marrowick", Platform::Pacing::Unlimited};
    int _every;
    std::map<std::string, Samples> _views;
    std::vector<std::int64_t> _mebibytesAtTitle; // At the end of each stay there.
    bool _wasAtTitle = false;
};

} // namespace Walkthrough
