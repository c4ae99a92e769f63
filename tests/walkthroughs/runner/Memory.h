// What has passed by in the running game: lines, options and sounds. A condition that matches one uses it up, so a
// script can wait for the same thing twice. It only listens, and must not outlive the application.
#pragma once

#include "engine/core/Lifetime.h"

#include <deque>
#include <set>
#include <string>

namespace Walkthrough {

class Memory : public Engine::Tracked {
public:
    Memory();

    /// After each frame.
    void NoteSounds();

    /// Uses up that line and all before it.
    bool TakeLine(std::string_view lineId);
    bool TakeSound(const std::string& path) { return _sounds.erase(path) > 0; }

    /// A line is up, and would answer to the space bar.
    bool IsLineUp() const { return _isLineUp; }
    bool AreOptionsUp() const { return _areOptionsUp; }
    const std::string& LastLine() const { return _lastLine; }
    int LinesBegun() const { return _linesBegun; }

private:
    std::deque<std::string> _lines;
    std::set<std::string> _sounds;
    std::string _lastLine = "none";
    int _linesBegun = 0;
    bool _isLineUp = false;
    bool _areOptionsUp = false;
};

} // namespace Walkthrough
