/*
 * Sifts the kept entries by level and by message text. Taking erases, so `Problems` reports just
 * what the takes before it left behind.
 */
#include "support/LogRecord.h"

#include <algorithm>

namespace Testing {
namespace {

using Engine::Log::Entry;

bool IsProblem(const Entry& entry) {
    return entry.level != Engine::Log::Level::Info;
}

bool Mentions(const Entry& entry, std::string_view text) {
    return entry.message.find(text) != std::string::npos;
}

} // namespace

int LogRecord::Take(std::string_view text) {
    return static_cast<int>(std::erase_if(_entries, [text](const Entry& entry) { return Mentions(entry, text); }));
}

std::vector<std::string> LogRecord::TakeProblems() {
    std::vector<std::string> messages;
    for (const Entry& entry : _entries)
        if (IsProblem(entry))
            messages.push_back(entry.message);
    // Last, because erasing destroys the messages that the loop copies.
    std::erase_if(_entries, IsProblem);
    return messages;
}

std::string LogRecord::Problems(std::span<const std::string> allowed) const {
    std::string text;
    // With nothing in `allowed`, none_of is true and each problem counts. The entry is bound by
    // reference to spare a copy per text.
    for (const Entry& entry : _entries)
        if (IsProblem(entry) && std::ranges::none_of(allowed, std::bind_front(Mentions, std::cref(entry))))
            text += entry.message + " (" + entry.trace + ")\n";
    return text;
}

} // namespace Testing
