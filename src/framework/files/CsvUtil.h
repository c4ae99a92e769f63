// Comma-separated tables in UTF-8: one record to a line and no quoting, so a field holds no comma and no line break.
// A file that cannot be read or written throws Platform::FileError; one that is written is wholly old or wholly new.
#pragma once

#include "engine/core/Reflection.h"
#include "framework/files/CsvValues.h"
#include "framework/files/FileText.h"

#include <functional>
#include <sstream>

namespace Orvane::Utility {

using CsvRow = std::vector<std::string>;

struct DataTable {
    CsvRow columns;
    std::vector<CsvRow> rows; ///< Each as long as `columns`.
};

namespace CsvUtil {

using Path = std::filesystem::path;
using Utility::ReadFileText;

constexpr char kFieldSeparator = ',';

/// For std::getline. Every line ends in a plain line feed, whatever the file has.
std::istringstream CreateStreamReader(const Path& filePath);

/// Every line, split.
std::vector<CsvRow> Read(const Path& filePath);
void WriteCsv(const Path& filePath, const std::vector<CsvRow>& dataList);

/// The first line names the columns. None if the file cannot be read, or a row is longer than that line.
std::optional<DataTable> ReadAsDataTable(const Path& filepath);
/// Writes the file `strName` in the folder `savaPath`. False, with an error logged, if it could not.
bool ExportAsCsv(const DataTable& table, const Path& savaPath, const std::string& strName);

namespace Detail {
/// Fills a new record of the type from each row and hands it to `take`.
void ReadRecords(const Path& filePath, const Engine::TypeInfo& type, const std::function<void(void*)>& take);
} // namespace Detail

/// Line 1 is ignored, line 2 names the columns after T's reflected fields, and the rows end at the first empty line.
/// A row that is too short, names no value of an enumeration, or makes `check` throw an Engine::DataError is skipped
/// with a warning that gives file and line. A file without line 2 throws an Engine::DataError.
template <class T>
std::vector<T> ReadAsBean(const Path& filePath, const std::function<void(const T&)>& check = {}) {
    std::vector<T> records;
    Detail::ReadRecords(filePath, Engine::TypeOf<T>(), [&](void* record) {
        if (check)
            check(*static_cast<T*>(record));
        records.push_back(std::move(*static_cast<T*>(record)));
    });
    return records;
}

} // namespace CsvUtil
} // namespace Orvane::Utility
