/*
 * Reads the driver table into Drivers and picks from it the rows whose ranges hold five given
 * values. Loading takes in the whole file and checks its encoding before it parses a single row,
 * so a file that fails either step leaves Drivers as it was. After that each row stands or falls
 * alone: it is split, measured, turned into a DriverProfile and appended, or logged and passed
 * over. Matching then scans the list from front to back.
 */
#include "minigames/expression/DriverDatabase.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"
#include "framework/files/CsvUtil.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace Orvane {
namespace {

namespace Log = Engine::Log;

// The name, a lower and an upper bound for each of five attributes, and the file name: 1 + 10 + 1.
constexpr std::size_t kFieldCount = 12;

/// A line holds one separator or the other, never both: ";" wins, so that commas may stand inside its fields.
char SeparatorOf(std::string_view line) {
    return line.find(';') != std::string_view::npos ? ';' : ',';
}

/// None, after an error naming the place, if a range bound is not a whole number.
std::optional<DriverProfile> ReadDriver(const std::vector<std::string_view>& fields, const std::string& place) {
    std::array<std::int32_t, 10> bounds{};
    for (std::size_t index = 0; index < bounds.size(); ++index) {
        // Bound 0 stands in fields[1], after the name, and the message counts from one, so a bad
        // MinA is reported as field 2.
        const std::optional<int> bound = Engine::ParseInt(fields[index + 1]);
        if (!bound) {
            Log::Error(fmt::format("{}: field {} is not a whole number: \"{}\"", place, index + 2, fields[index + 1]));
            return std::nullopt;
        }
        bounds[index] = *bound;
    }
    return DriverProfile{std::string(fields[0]),
                         bounds[0],
                         bounds[1],
                         bounds[2],
                         bounds[3],
                         bounds[4],
                         bounds[5],
                         bounds[6],
                         bounds[7],
                         bounds[8],
                         bounds[9],
                         std::string(fields[11])};
}

} // namespace

void DriverDatabase::LoadFromCSV(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    try {
        std::istringstream reader = Utility::CsvUtil::CreateStreamReader(path);
        for (std::string line; std::getline(reader, line);)
            lines.push_back(std::move(line));
    } catch (const Platform::FileError& error) {
        Log::Error(fmt::format("The driver table {} cannot be read: {}", path.string(), error.what()));
        return;
    }
    if (!std::ranges::all_of(lines, [](const std::string& line) { return Engine::IsValidUtf8(line); })) {
        Log::Error(fmt::format("The driver table {} is not UTF-8", path.string()));
        return;
    }

    bool listsAny = false;
    for (std::size_t number = 2; number <= lines.size(); ++number) {
        const std::string_view line = Engine::Trim(lines[number - 1]);
        if (line.empty())
            continue;
        // Set before the row is checked, so a table of nothing but bad rows gets their own
        // messages and not the one about an empty table.
        listsAny = true;
        const std::string place = fmt::format("{}:{}", path.string(), number);
        // The fields are views into lines, which must stay unchanged while they are used;
        // ReadDriver copies the two it keeps as text.
        const std::vector<std::string_view> fields = Engine::Split(line, SeparatorOf(line));
        // Fields past the twelfth are ignored.
        if (fields.size() < kFieldCount) {
            Log::Warning(place + ": " +
                         Engine::Format("Skipping invalid CSV line (columns={0}): {1}", fields.size(), line));
            continue;
        }
        if (auto driver = ReadDriver(fields, place))
            Drivers.push_back(std::move(*driver));
    }
    // An emptied table would otherwise only show as a view in which no driver ever fits.
    if (!listsAny)
        Log::Warning(fmt::format("The driver table {} lists no drivers", path.string()));
}

std::vector<DriverProfile> DriverDatabase::MatchDrivers(int A, int P, int R, int E, int T) const {
    std::vector<DriverProfile> matches;
    std::ranges::copy_if(Drivers, std::back_inserter(matches),
                         [&](const DriverProfile& driver) { return driver.Matches(A, P, R, E, T); });
    return matches;
}

} // namespace Orvane
