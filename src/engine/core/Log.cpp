/*
 * Passes each entry to the registered listeners. One lock covers writing, adding and removing, so
 * entries from several threads are heard one after another.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

struct Audience {
    std::recursive_mutex mutex; // A listener may itself write to the log.
    std::vector<const Listener*> listeners;
};

Audience& TheAudience() {
    static Audience audience;
    return audience;
}

} // namespace

void Write(Level level, std::string_view message, std::source_location place) {
    const Entry entry{level, std::string(message), fmt::format("at {}:{}", place.file_name(), place.line())};
    Audience& audience = TheAudience();
    const std::scoped_lock lock(audience.mutex);
    // Walks a copy, since a listener that makes another while hearing would change the list under
    // the loop. The new one hears only later entries.
    for (const Listener* listener : std::vector(audience.listeners))
        listener->Hear(entry);
}

Listener::Listener(std::function<void(const Entry&)> hear) : _hear(std::move(hear)) {
    const std::scoped_lock lock(TheAudience().mutex);
    TheAudience().listeners.push_back(this);
}

// Waits for a write on another thread to finish, so that its call never outlives the function it
// uses.
Listener::~Listener() {
    const std::scoped_lock lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

void PrintProblem(const Entry& entry) {
    if (entry.level != Level::Info)
        std::fprintf(stderr, "%s: %s\n", entry.level == Level::Error ? "error" : "warning", entry.message.c_str());
}

} // namespace Engine::Log
