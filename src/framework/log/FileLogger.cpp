#include "framework/log/FileLogger.h"

#include "engine/core/Format.h"
#include "platform/Files.h"

#include <ctime>

namespace Orvane::Kit {

namespace fs = std::filesystem;

FileLogger::FileLogger(std::string filename, fs::path filePath, int saveDays, const Platform::Clock& clock)
    : _filename(std::move(filename)), _filePath(std::move(filePath)), _saveDays(saveDays), _clock(clock) {
    WriteBanner("Start");
}

void FileLogger::Write(std::string_view content) {
    const std::scoped_lock lock(_lock);
    if (_isDestroyed)
        return;
    tzset(); // Follows a change of the system's time zone.
    if (std::string day = CurrentDay(); day != _currentLogDay) {
        StartNewFile();
        DeleteOldFile();
        _currentLogDay = std::move(day);
    }
    _fileWriter << content << '\n';
}

void FileLogger::OnDestroy() {
    const std::scoped_lock lock(_lock);
    WriteBanner("Shutdown");
    _fileWriter.close();
    _isDestroyed = true;
}

std::string FileLogger::CurrentDay() const {
    return Engine::Format("{0:yyyyMMdd}", _clock.Calendar());
}

void FileLogger::StartNewFile() {
    std::error_code ignored;
    fs::create_directories(_filePath, ignored);
    _fileWriter = std::ofstream(_filePath / Engine::Format(_filename, _clock.Calendar()), std::ios::app);
}

void FileLogger::DeleteOldFile() const {
    const std::vector<fs::path> files = Platform::FilesIn(_filePath);
    if (std::ssize(files) <= _saveDays)
        return;
    // The date in a name runs from the year to the day, so the names sort by age.
    const std::string oldestKept = Engine::Format(_filename, _clock.Calendar() + std::chrono::days(1 - _saveDays));
    for (const fs::path& file : files) {
        std::error_code ignored;
        if (file.filename().string() < oldestKept)
            fs::remove(file, ignored);
    }
}

void FileLogger::WriteBanner(std::string_view event) {
    const std::string rule(57, '*');
    Write(Engine::Format("{0}\nSystem {1} at {2:HH:mm:ss}\n{0}\n", rule, event, _clock.Calendar()));
}

} // namespace Orvane::Kit
