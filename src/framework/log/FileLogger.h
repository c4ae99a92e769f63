// Appends to one log file a day, and deletes the old ones. It may be written from any thread. It never throws and never
// logs: a folder that cannot be written costs the log and nothing else, and why is kept for the owner to tell.
#pragma once

#include "platform/AppendingFile.h"
#include "platform/Clock.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Kit {

class FileLogger {
public:
    /// `filename` is a format that takes the date. Opens today's file and writes the start banner.
    FileLogger(std::string filename, std::filesystem::path filePath, int saveDays, const Platform::Clock& clock);

    /// Appends the text and a line break. Nothing is buffered: what is written survives a crash or a kill.
    void Write(std::string_view content);
    /// Writes the shutdown banner and closes the file for good.
    void OnDestroy();

    /// Why the day's file could not be opened, once after each attempt that failed.
    std::optional<std::string> TakeProblem();

private:
    std::string CurrentDay() const;
    void StartNewFile();
    void DeleteOldFile() const;
    bool IsDayFile(const std::filesystem::path& file) const;
    void WriteBanner(std::string_view event);

    const std::string _filename;
    const std::filesystem::path _filePath;
    const int _saveDays;
    const Platform::Clock& _clock;

    std::recursive_mutex _lock;
    std::optional<Platform::AppendingFile> _fileWriter;
    std::optional<std::string> _problem;
    std::string _currentLogDay;
    bool _isDestroyed = false;
};

} // namespace Orvane::Kit
