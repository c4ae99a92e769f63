#include "support/LogRecord.h"

namespace Testing {
namespace {

using Engine::Log::Entry;

bool IsProblem(const Entry& entry) {
    return entry.level != Engine::Log::Level::Info;
}

} // namespace

int LogRecord::Take(std::string_view text) {
    const auto mentionsText = [text](const Entry& entry) { return entry.message.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(_entries, mentionsText));
}

std::vector<std::string> LogRecord::TakeProblems() {
    std::vector<std::string> messages;
    for (const Entry& entry : _entries)
        if (IsProblem(entry))
            messages.push_back(entry.message);
    std::erase_if(_entries, IsProblem);
    return messages;
}

std::string LogRecord::Problems() const {
    std::string text;
    for (const Entry& entry : _entries)
        if (IsProblem(entry))
            text += entry.message + " (" + entry.trace + ")\n";
    return text;
}

} // namespace Testing
