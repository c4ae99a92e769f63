// Keeps a fault where it happened: whatever game code throws is logged with its place, and the frame goes on.
#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

/// Logs the error "<place>: <what was thrown>".
void LogFault(std::string_view place, const std::exception_ptr& fault,
              std::source_location source = std::source_location::current());

/// Runs `action`; false if it threw. `place` is a text, or a function giving one that is called only on a fault.
template <class Place, class Action>
bool Contain(const Place& place, Action&& action, std::source_location source = std::source_location::current()) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<Place>)
            LogFault(place(), std::current_exception(), source);
        else
            LogFault(place, std::current_exception(), source);
        return false;
    }
}

} // namespace Engine
