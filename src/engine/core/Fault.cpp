/*
 * Turns a caught exception into one logged error, throwing it again here to learn what it was;
 * `fault` must not be null.
 */
#include "engine/core/Fault.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine {

void LogFault(std::string_view place, const std::exception_ptr& fault, std::source_location source) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}: {}", place, error.what()), source);
    } catch (...) {
        Log::Error(fmt::format("{}: something that is no exception was thrown", place), source);
    }
}

} // namespace Engine
