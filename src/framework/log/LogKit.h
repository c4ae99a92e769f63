// Copies everything that is logged into the day's log file, from before the first scene until the application has quit.
#pragma once

#include "engine/core/Log.h"

#include <string_view>

namespace Orvane::Kit::LogKit {

constexpr int kSaveDays = 30;
constexpr const char* kLogFileName = "Log{0:_yyyy_MM_dd}.txt";

/// Opens the file and starts listening. A second call does nothing.
void Initialize();
/// Writes one entry, if the file is open.
void LogMessage(std::string_view condition, std::string_view stackTrace, Engine::Log::Level type);
/// Stops listening and closes the file. The application's end calls it.
void Shutdown();

} // namespace Orvane::Kit::LogKit
