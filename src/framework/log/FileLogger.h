// Appends to one log file a day, and deletes the old ones. It may be written from any thread. It never throws and never
// logs: a folder that cannot be written costs the log and nothing else.
#pragma once

#include "platform/Clock.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace Orvane::Kit {

class FileLogger {
public:
    /// `filename` is a format that takes the date. Opens today's file and writes the start banner.
    FileLogger(std::string filename, std::filesystem::path filePath, int saveDays, const Platform::Clock& clock);

    /// Appends the text and a line break. Buffered: a process that is killed loses its last entries.
    void Write(std::string_view content);
    /// Writes the shutdown banner and closes the file for good.
    void OnDestroy();

private:
    std::string CurrentDay() const;
    void StartNewFile();
    void DeleteOldFile() const;
    void WriteBanner(std::string_view event);

    const std::string _filename;
    const std::filesystem::path _filePath;
    const int _saveDays;
    const Platform::Clock& _clock;

    std::recursive_mutex _lock;
    std::ofstream _fileWriter;
    std::string _currentLogDay;
    bool _isDestroyed = false;
};

} // namespace Orvane::Kit
