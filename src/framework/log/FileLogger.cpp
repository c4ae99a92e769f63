#include "framework/log/FileLogger.h"

#include "engine/core/Format.h"
#include "platform/Files.h"

#include <algorithm>
#include <cctype>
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
    if (!_fileWriter)
        return;
    try {
        _fileWriter->Write(std::string(content) + '\n');
    } catch (const Platform::FileError&) {
        // A full disk costs this entry; the next may fit.
    }
}

void FileLogger::OnDestroy() {
    const std::scoped_lock lock(_lock);
    WriteBanner("Shutdown");
    _fileWriter.reset();
    _isDestroyed = true;
}

std::optional<std::string> FileLogger::TakeProblem() {
    const std::scoped_lock lock(_lock);
    return std::exchange(_problem, std::nullopt);
}

std::string FileLogger::CurrentDay() const {
    return Engine::Format("{0:yyyyMMdd}", _clock.Calendar());
}

void FileLogger::StartNewFile() {
    _fileWriter.reset();
    std::error_code ignored;
    fs::create_directories(_filePath, ignored);
    try {
        _fileWriter.emplace(_filePath / Engine::Format(_filename, _clock.Calendar()));
    } catch (const Platform::FileError& error) {
        _problem = error.what();
    }
}

/// The folder may be shared with the player's own files, so only the day files that this logger names count.
void FileLogger::DeleteOldFile() const {
    std::vector<fs::path> files = Platform::RegularFilesIn(_filePath);
    std::erase_if(files, [this](const fs::path& file) { return !IsDayFile(file); });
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

/// Named as today's is, with any digits where the date stands.
bool FileLogger::IsDayFile(const fs::path& file) const {
    const std::string today = Engine::Format(_filename, _clock.Calendar());
    const std::string name = file.filename();
    const auto fits = [](char wanted, char found) {
        const auto isDigit = [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; };
        return isDigit(wanted) ? isDigit(found) : wanted == found;
    };
    return std::ranges::equal(today, name, fits);
}

void FileLogger::WriteBanner(std::string_view event) {
    const std::string rule(57, '*');
    Write(Engine::Format("{0}\nSystem {1} at {2:HH:mm:ss}\n{0}\n", rule, event, _clock.Calendar()));
}

} // namespace Orvane::Kit
