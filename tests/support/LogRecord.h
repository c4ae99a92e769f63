// Keeps what is logged while it lives. A test takes out what it expected; any warning or error left over is a failure.
#pragma once

#include "engine/core/Log.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

class LogRecord {
public:
    /// Removes every entry, of any level, that contains `text`, and counts them.
    int Take(std::string_view text);
    /// Removes the warnings and errors and gives their messages, oldest first.
    std::vector<std::string> TakeProblems();
    /// The warnings and errors, one to a line with its trace; empty when there are none.
    /// Those that contain one of the `allowed` texts do not count.
    std::string Problems(std::span<const std::string> allowed = {}) const;

private:
    std::vector<Engine::Log::Entry> _entries;
    Engine::Log::Listener _listener{[this](const Engine::Log::Entry& entry) { _entries.push_back(entry); }};
};

} // namespace Testing
