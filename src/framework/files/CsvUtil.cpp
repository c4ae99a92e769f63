#include "framework/files/CsvUtil.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Orvane::Utility::CsvUtil {
namespace {

constexpr std::size_t kHeaderIndex = 1;

bool IsEmptyLine(const CsvRow& row) {
    return row.size() == 1 && row.front().empty();
}

void Fill(const Engine::TypeInfo& type, void* record, const CsvRow& header, const CsvRow& row) {
    for (const Engine::FieldInfo& property : type.fields) {
        const auto column = static_cast<std::size_t>(std::ranges::find(header, property.name) - header.begin());
        if (column == header.size())
            continue;
        if (column >= row.size())
            throw Engine::DataError(fmt::format("it has no field for the column {}", property.name));
        GetDefaultValue(property, row[column], property.address(record));
    }
}

} // namespace

std::istringstream CreateStreamReader(const Path& filePath) {
    std::string text;
    for (const char letter : ReadFileText(filePath)) {
        if (letter == '\n' && text.ends_with('\r'))
            text.pop_back();
        text += letter;
    }
    return std::istringstream(std::move(text));
}

std::vector<CsvRow> Read(const Path& filePath) {
    std::istringstream reader = CreateStreamReader(filePath);
    std::vector<CsvRow> rows;
    for (std::string line; std::getline(reader, line);) {
        const std::vector<std::string_view> fields = Engine::Split(line, kFieldSeparator);
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
}

void WriteCsv(const Path& filePath, const std::vector<CsvRow>& dataList) {
    std::string text;
    for (const CsvRow& row : dataList)
        text += fmt::format("{}\n", fmt::join(row, {&kFieldSeparator, 1}));
    Platform::ReplaceFile(filePath, text);
}

std::optional<DataTable> ReadAsDataTable(const Path& filepath) {
    DataTable table;
    try {
        table.rows = Read(filepath);
    } catch (const Platform::FileError&) {
        return std::nullopt;
    }
    if (table.rows.empty())
        return std::nullopt;
    table.columns = std::move(table.rows.front());
    table.rows.erase(table.rows.begin());
    for (CsvRow& row : table.rows) {
        if (row.size() > table.columns.size())
            return std::nullopt;
        row.resize(table.columns.size());
    }
    return table;
}

bool ExportAsCsv(const DataTable& table, const Path& savaPath, const std::string& strName) {
    std::vector<CsvRow> lines{table.columns};
    lines.insert(lines.end(), table.rows.begin(), table.rows.end());
    return Engine::Contain("The table was not exported", [&] { WriteCsv(savaPath / strName, lines); });
}

void Detail::ReadRecords(const Path& filePath, const Engine::TypeInfo& type, const std::function<void(void*)>& take) {
    const std::vector<CsvRow> rows = Read(filePath);
    if (rows.size() <= kHeaderIndex)
        throw Engine::DataError(filePath.string() + ": csv无标题");
    for (std::size_t index = kHeaderIndex + 1; index < rows.size() && !IsEmptyLine(rows[index]); ++index) {
        try {
            const std::shared_ptr<void> record = type.create();
            Fill(type, record.get(), rows[kHeaderIndex], rows[index]);
            take(record.get());
        } catch (const Engine::DataError& error) {
            Engine::Log::Warning(fmt::format("{}:{}: row skipped: {}", filePath.string(), index + 1, error.what()));
        }
    }
}

} // namespace Orvane::Utility::CsvUtil
