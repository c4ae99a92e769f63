// The log stream. It belongs to the process, may be written from any thread, and keeps nothing: listeners do.
#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level : std::uint8_t { Info, Warning, Error };

struct Entry {
    Level level = Level::Info;
    std::string message;
    std::string trace; ///< The source place that wrote the entry.
};

/// The message is taken as it is, never as a format.
void Write(Level level, std::string_view message, std::source_location place = std::source_location::current());

inline void Info(std::string_view message, std::source_location place = std::source_location::current()) {
    Write(Level::Info, message, place);
}
inline void Warning(std::string_view message, std::source_location place = std::source_location::current()) {
    Write(Level::Warning, message, place);
}
inline void Error(std::string_view message, std::source_location place = std::source_location::current()) {
    Write(Level::Error, message, place);
}

/// Hears every entry for as long as it lives, on the writer's thread, one entry at a time.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> hear);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    void Hear(const Entry& entry) const { _hear(entry); }

private:
    std::function<void(const Entry&)> _hear;
};

/// A listener's function that prints warnings and errors to standard error.
void PrintProblem(const Entry& entry);

} // namespace Engine::Log
