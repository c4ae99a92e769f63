/*
 * Compiles short scripts from memory and checks the exact errors, or the nodes and lines of the
 * resulting project. Nothing is run, so no engine fixture is needed. CompileOne wraps one text as
 * a file called a.talk, which is why expected errors begin with that name and a line number
 * counted from 1. Most checks compare the whole error list, so one mistake must not bring further
 * errors with it.
 */
#include "engine/script/compiler/Compiler.h"

#include <gmock/gmock.h>

namespace Engine::Script {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Compilation CompileOne(std::string text) {
    const std::vector<SourceFile> files{{"a.talk", std::move(text)}};
    return Compile("Test", files);
}

// Zero or fewer times gives an empty string.
std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

// The statement test keeps only the words of the message in error; the file test also puts the
// line number in front of them.
struct BadScript {
    std::string text;
    std::string error;
};

TEST(CompilerTest, SaysWhatItExpectedOfAStatement) {
    // Each entry is one statement for the body of a node. The hundred thousand opening brackets
    // must end in an ordinary error, not in a stack used up by recursion.
    const std::vector<BadScript> statements{
        {"Pell says hello", "expected a speaker and a colon, or one of say, offer, if, let, do, wait, go to and stop, "
                            "but found 'Pell'"},
        {"Pell (role): Hello", "expected the property's value, but found '):'"},
        {"Pell (role Center: Hello", "expected ')', but found 'Hello'"},
        {"Pell (role Center) Hello", "expected ':', but found 'Hello'"},
        {"Pell: I have {$n parcels", "expected '}', but found 'parcels'"},
        {"Pell: Hello @one @two", "expected one @id, but the line has two"},
        {"offer Leave", "expected a speaker and a colon, or 'say', but found 'Leave'"},
        {"or Me: Leave", "expected an 'offer' before this 'or'"},
        {"otherwise", "expected an 'if' before this 'otherwise'"},
        {"only if true", "expected 'only if' to be the first line below an option"},
        {"if true", "expected indented lines below this one"},
        {"let n be 1", "expected a variable such as $name, but found 'n'"},
        {"let $m be 1", "expected $m to be declared, as in '$m starts as 0'"},
        {"let $n = 1", "expected 'be', but found '='"},
        {"let $n be 1 +", "expected a value, but the line ends"},
        {"let $n be (1 + 2", "expected ')', but the line ends"},
        {"let $n be 1 2", "expected the end of the line, but found '2'"},
        {"let $n be 1.2.3", "expected a value, but found '1.2.3'"},
        {"let $n be nan", "expected a value, but found 'nan'"},
        {"let $n be f(1 2)", "expected ',' or ')', but found '2)'"},
        {"let $n be " + Repeat("(", 100'000), "expected a shorter expression"},
        {"do", "expected a command, but the line ends"},
        {"do show \"a cup", "expected a closing quote, but the line ends"},
        {"go to Nowhere", "expected a node's name, but there is no node 'Nowhere'"},
        {"wait 2", "expected 'seconds', but the line ends"},
        {"stop now", "expected the end of the line, but found 'now'"},
    };
    for (const auto& [text, error] : statements)
        EXPECT_THAT(CompileOne("$n starts as 0\nnode Start\n  " + text).errors, ElementsAre("a.talk:3: " + error));
}

TEST(CompilerTest, SaysWhatItExpectedOfAFile) {
    const std::vector<BadScript> scripts{
        {"Pell: Hello", "1: expected 'node' or a variable at the margin, but found 'Pell:'"},
        {"  node Start", "1: expected the first line to start at the margin"},
        {"node", "1: expected the node's name, but the line ends"},
        {"node A\nnode A", "2: expected a new name, but node 'A' is at a.talk:1"},
        {"$n starts as 0\n$n starts as 1", "2: expected a new name, but $n is declared at a.talk:1"},
        {"$n starts as $m\nnode A\n  let $n be 1", "1: expected a value, but found '$m'"},
        {"node A\n    stop\n  stop", "3: expected this line to be indented like one above it"},
        {"node A\n  stop\n\tstop", "3: expected spaces to indent with, not a tab"},
        {"node A\n  stop\n    stop", "2: expected no indented lines below this one"},
        {"node A\n  say One @a\n  say Two @a", "3: expected a new ID, but @a is used at a.talk:2"},
    };
    for (const auto& [text, error] : scripts)
        EXPECT_THAT(CompileOne(text).errors, ElementsAre("a.talk:" + error));
}

TEST(CompilerTest, ReportsEveryErrorOfEveryFileInReadingOrder) {
    const std::vector<SourceFile> files{
        {"a.talk", "node A\n  if $later and\n    go to C\n  go to B\nnode"},
        {"b.talk", "$later starts as false\nnode B\n  wait"},
    };
    EXPECT_THAT(Compile("Test", files).errors, ElementsAre("a.talk:2: expected a value, but the line ends",
                                                           "a.talk:3: expected a node's name, but there is no node 'C'",
                                                           "a.talk:5: expected the node's name, but the line ends",
                                                           "b.talk:3: expected a value, but the line ends"));
}

TEST(CompilerTest, RefusesEndlessNestingWithoutOverflowing) {
    std::string script = "node A\n";
    for (int depth = 1; depth < 3000; ++depth)
        script += Repeat(" ", depth) + "if true\n";
    EXPECT_THAT(CompileOne(script).errors,
                testing::Contains("a.talk:65: expected less nesting; move this into a node of its own"));
}

TEST(CompilerTest, SplitsALineIntoSpeakerTextAndMarks) {
    const Compilation result =
        CompileOne("\xEF\xBB\xBF$n starts as 0\r\n"
                   "note Windows line ends are welcome.\r\n"
                   "node 检查 Board\r\n"
                   "  Pell (bubbleIdx 2, cn \"Mr. P, Esq\"): At 12:30, {$n} +5  +a @time +b\r\n");
    ASSERT_THAT(result.errors, IsEmpty());
    EXPECT_TRUE(result.project.nodes.contains("检查 Board"));

    const auto& [place, line] = result.project.lines.at("time");
    EXPECT_EQ(place.Text(), "a.talk:4");
    // The expression becomes the numbered placeholder {0}. The colon in 12:30 does not start a
    // second speaker, and +5 stays in the text although it stands right before the tags.
    EXPECT_EQ(line.text, "At 12:30, {0} +5");
    EXPECT_THAT(line.tags, ElementsAre("a", "b"));
    // The speaker is kept as an attribute called "character", with the name as one property and
    // the bracketed ones beside it. The quoted value keeps its comma.
    const Attribute* speaker = line.Find("character");
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->Find("name")->text, "Pell");
    EXPECT_EQ(speaker->Find("bubbleIdx")->integer, 2);
    EXPECT_EQ(speaker->Find("cn")->text, "Mr. P, Esq");
}

TEST(CompilerTest, ALineWithoutAnIdKeepsItsOwnWhenMovedAndNeverTakesAnothers) {
    const auto idsByText = [](std::string script) {
        std::map<std::string, std::string> ids;
        // Turned round to look up the ID by text, so the texts within one script must differ.
        for (const auto& [id, written] : CompileOne(std::move(script)).project.lines)
            ids[written.line.text] = id;
        return ids;
    };
    auto before = idsByText("node A\n  Pell: One\n  Pell: Two");
    auto after = idsByText("node B\n  Pell: Two, edited\n  Pell: One");
    // An ID has to follow the line's text and not its place: "One" changes node and position yet
    // keeps its ID. The edited line now stands first, where "One" was, and must take neither of
    // the old IDs.
    EXPECT_EQ(after.at("One"), before.at("One"));
    EXPECT_NE(after.at("Two, edited"), before.at("One"));
    EXPECT_NE(after.at("Two, edited"), before.at("Two"));
}

} // namespace
} // namespace Engine::Script
