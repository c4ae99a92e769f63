/*
 * Gives string tables with faults in them to the parser, the localization service and the table
 * check, and compares the problems that come back. Parsing collects them in the caller's list, the
 * service logs them and the check returns them. Content files are written before the service or
 * the check is asked, since both read them from there.
 */
#include "engine/locale/StringTable.h"

#include "engine/core/Service.h"
#include "engine/locale/Localization.h"
#include "engine/locale/StringTableCheck.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using StringTableTest = Testing::EngineTest;

TEST_F(StringTableTest, ReadsEntriesAsAnyEditorSavesThem) {
    std::vector<std::string> problems;
    const StringTable table = StringTable::Parse(
        "\uFEFF# note\r\n\r\n a = <color=#fff>1: {0}\r\n雨=\\sx\\n\\\\\nempty =", "en.txt", problems);
    EXPECT_THAT(problems, testing::IsEmpty());
    ASSERT_EQ(table.Entries().size(), 3);
    EXPECT_EQ(table.Find("a")->value, "<color=#fff>1: {0}");
    EXPECT_EQ(table.Find("a")->line, 3);
    // Plain spaces around the text are dropped, so a leading space has to be written as \s.
    EXPECT_EQ(table.Find("雨")->value, " x\n\\");
    EXPECT_EQ(table.Find("empty")->value, "");
}

TEST_F(StringTableTest, AFaultyLineIsNamedAndTheRestIsKept) {
    std::vector<std::string> problems;
    const StringTable table =
        StringTable::Parse("a = 1\nwords\n= 2\na = 3\nb = \\\nc = \xff\nd = 4", "en.txt", problems);
    EXPECT_THAT(problems,
                ElementsAre("en.txt:2: expected \"key = text\"", "en.txt:3: expected \"key = text\"",
                            "en.txt:4: \"a\" is already on line 1", R"(en.txt:5: a backslash must begin \n, \s or \\)",
                            "en.txt:6: the line is not valid UTF-8"));
    ASSERT_THAT(table.Entries(), ElementsAre(testing::Key("a"), testing::Key("d")));
    EXPECT_EQ(table.Find("a")->value, "1");
}

TEST_F(StringTableTest, TablesComeFromFilesOrMemoryAndShareTheirTags) {
    content.Write("Strings/Talk/en.txt", "hello = From the file");
    content.Write("Strings/Talk/ja-JP.txt", "hello = やあ\noops");
    content.Write("Strings/Talk/tags.txt", "hello = auto_next quiet");
    Localization& localization = Service<Localization>();
    // A table added from memory takes the place of en.txt, yet still gets its tags from tags.txt.
    localization.AddTable("Talk", "en", StringTable({{"hello", {.value = "Hello"}}}));

    EXPECT_EQ(localization.Table("Talk")->Find("hello")->value, "Hello");
    for (const char* code : {"en", "ja-JP"})
        EXPECT_THAT(localization.Table("Talk", code)->Find("hello")->tags, ElementsAre("auto_next", "quiet"));
    EXPECT_EQ(log.Take("Strings/Talk/ja-JP.txt:2"), 1);
    EXPECT_EQ(localization.Table("Talk", "zh-Hans"), nullptr);
    // The path would lead back to a folder that exists, but a name that climbs out of its place
    // finds no table.
    EXPECT_EQ(localization.Table("../Strings/Talk"), nullptr);
}

TEST_F(StringTableTest, TheCheckFindsWhatATranslatorCanGetWrong) {
    // The folder is emptied first because the list of problems has to match in full and in order.
    content.Remove("Strings");
    content.Write("Strings/locales.txt", "en = English\nja-JP = 日本語\nzh-Hans = 中文");
    content.Write("Strings/T/en.txt", "a = {0} of {1:F1}\nb = <b>x\nc = x");
    content.Write("Strings/T/ja-JP.txt", "a = {1}\nb = 🙂\nd = x");
    EXPECT_THAT(CheckStringTables(),
                ElementsAre("Strings/T/zh-Hans.txt: the file is missing", "Strings/T/en.txt:2: <b> is never closed",
                            "Strings/T/ja-JP.txt:2: the font has no \"🙂\"",
                            "Strings/T/en.txt:3: \"c\" is not in Strings/T/ja-JP.txt",
                            "Strings/T/ja-JP.txt:1: the placeholders differ from Strings/T/en.txt",
                            "Strings/T/ja-JP.txt:3: \"d\" is not in Strings/T/en.txt"));
}

} // namespace
} // namespace Engine
