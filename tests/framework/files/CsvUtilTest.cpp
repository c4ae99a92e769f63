/*
 * Writes short CSV texts to one file and reads them back as beans, tables or single values.
 * FileWith replaces that file's content, so a test may use it again for a second text. A bad row
 * is expected to cost only itself and a log entry, while a missing header or file throws to the
 * caller. A failed table read or export is reported through the return value.
 */
#include "framework/files/CsvUtil.h"

#include "platform/Files.h"
#include "support/EngineTest.h"

namespace Orvane::Utility {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

enum class Metal : std::uint8_t { Brass, Steel };
REFLECT_ENUM(Metal, Brass, Steel);

struct Stock {
    std::string name;
    int count = 0;
    Metal metal = Metal::Brass;
    double weight = 0;
    DateTime since;
    // The test file has no column of this name, so a read has to leave the default of true.
    bool absent = true;
    REFLECT(Stock, (), name, count, metal, weight, since, absent);
};

class CsvUtilTest : public Testing::EngineTest {
protected:
    // Returns the path, so that writing and reading fit in one expression.
    const std::filesystem::path& FileWith(std::string_view text) const {
        Platform::ReplaceFile(file, text);
        return file;
    }

    const std::filesystem::path file = data.Path() / "stock.csv";
};

TEST_F(CsvUtilTest, ReadsColumnsByNameUpToTheFirstEmptyLineAndSkipsBadRows) {
    const auto rows = CsvUtil::ReadAsBean<Stock>(FileWith("\xEF\xBB\xBFnotes\r\nmetal,extra,count,weight,since,name\r\n"
                                                          "Steel,x,3.7,0.1,2026/3/7 09:05,cog\r\n"
                                                          "steel,x,1,,,wrong case\r\n"
                                                          "Brass,x\r\n"
                                                          "1,,many,,,pin\r\n"
                                                          "\r\n"
                                                          "Brass,,1,,,unread\r\n"));
    ASSERT_THAT(rows, ElementsAre(Field(&Stock::name, "cog"), Field(&Stock::name, "pin")));
    // The fraction is cut off, not rounded: 3.7 gives 3.
    EXPECT_EQ(rows[0].count, 3);
    EXPECT_EQ(rows[0].weight, 0.1);
    EXPECT_EQ(rows[0].since, (DateTime{2026, 3, 7, 9, 5, 0}));
    EXPECT_TRUE(rows[0].absent);
    EXPECT_EQ(rows[1].metal, Metal::Steel);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("stock.csv:4"), HasSubstr("stock.csv:5")));
}

TEST_F(CsvUtilTest, AMissingHeaderOrFileReachesTheCaller) {
    EXPECT_THAT([&] { CsvUtil::ReadAsBean<Stock>(FileWith("notes\n")); },
                testing::ThrowsMessage<Engine::DataError>(HasSubstr("csv无标题")));
    EXPECT_THAT([&] { CsvUtil::Read(content.Path() / "none.csv"); },
                testing::ThrowsMessage<Platform::FileError>(
                    testing::ContainsRegex("无法读取文件: .*none.csv, URL: .*, 错误: ")));
}

TEST_F(CsvUtilTest, ATableIsExportedIntoItsFolderOrTheFailureIsLogged) {
    ASSERT_TRUE(CsvUtil::ExportAsCsv({{"a", "b"}, {{"1", "2"}, {"3"}}}, data.Path(), "stock.csv"));
    EXPECT_EQ(Platform::ReadFile(file), "a,b\n1,2\n3\n");
    // The row with the single cell 3 is filled up with an empty one to the header's two columns.
    EXPECT_THAT(CsvUtil::ReadAsDataTable(file).value_or(DataTable()).rows,
                ElementsAre(CsvRow{"1", "2"}, CsvRow{"3", ""}));

    // A row longer than the header is not cut: the read gives no table.
    EXPECT_FALSE(CsvUtil::ReadAsDataTable(FileWith("a\n1,2\n")));
    // The folder argument is a regular file, so nothing can be created inside it.
    EXPECT_FALSE(CsvUtil::ExportAsCsv({}, file, "inside a file.csv"));
    EXPECT_EQ(log.Take("inside a file.csv"), 1);
}

TEST(CsvValuesTest, WhatDoesNotParseIsZero) {
    // A number beyond the range of int gives 0 and is not clamped to the limit.
    for (const auto& [text, number] :
         std::map<std::string, int>{{"", 0}, {"-3.7", -3}, {"12", 12}, {"1.0e30", 0}, {"ten", 0}})
        EXPECT_EQ(CsvUtil::ToInt32(text), number) << text;
    for (const auto& [text, truth] :
         std::map<std::string, bool>{{"TRUE", true}, {"1", true}, {"yes", false}, {"2", false}})
        EXPECT_EQ(CsvUtil::ToBoolean(text), truth) << text;
    // The currency sign and the space are passed over, and -120050 with two decimal places is
    // -1200.50.
    EXPECT_EQ(CsvUtil::ToDecimal("-$1 200.50"), (Decimal{-120050, 2}));
    EXPECT_EQ(CsvUtil::ToDecimal("1.2.3"), Decimal());
    EXPECT_EQ(CsvUtil::ToDateTime("2026-02-30"), DateTime());
    EXPECT_EQ(CsvUtil::ToDouble("inf"), 0);
}

} // namespace
} // namespace Orvane::Utility
