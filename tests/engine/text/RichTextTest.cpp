/*
 * Feeds short marked-up strings to RichText::Parse and checks what comes back: the plain text, the
 * styled spans and the list of problems. The tests cover tags that overlap, the forms a size or
 * color value can take, and markup that stays in the text because it cannot be used.
 */
#include "engine/text/RichText.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(RichTextTest, TagsStyleWhatTheyEncloseAndMayOverlap) {
    const RichText text =
        RichText::Parse("a<b>b<color=#f00><size=150%>c</b>d</size><i>e</color>f</i><br>", {.size = 20});
    const Color red{1, 0, 0, 1};
    // Each character takes one byte and differs in style from the one before, so span i begins at
    // byte i. The 30 is 150% of the base size 20.
    const std::vector<TextStyle> expected{
        {.size = 20},
        {.size = 20, .bold = true},
        {.size = 30, .bold = true, .color = red},
        {.size = 30, .color = red},
        {.size = 20, .italic = true, .color = red},
        {.size = 20, .italic = true},
        {.size = 20},
    };
    EXPECT_EQ(text.plain, "abcdef\n");
    EXPECT_THAT(text.problems, testing::IsEmpty());
    ASSERT_EQ(text.spans.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(text.spans[i].begin, i);
        EXPECT_TRUE(text.spans[i].style == expected[i]) << "span " << i;
    }
}

TEST(RichTextTest, ReadsEveryFormOfValue) {
    const auto styleOf = [](std::string_view markup) {
        return RichText::Parse(markup, {.size = 20}).spans.at(0).style;
    };
    EXPECT_EQ(styleOf("<size=44>x").size, 44);
    EXPECT_EQ(styleOf("<size=+4>x").size, 24);
    EXPECT_EQ(styleOf("<size=-4>x").size, 16);
    EXPECT_EQ(styleOf("<color=\"Blue\">x").color, (Color{0, 0, 1, 1}));
    // The inner color encloses nothing, so it leaves no span, and closing it brings red back for
    // the x.
    EXPECT_EQ(styleOf("<color=red><color=#00ff0000></color>x").color, (Color{1, 0, 0, 1}));
}

TEST(RichTextTest, ShowsWhatItCannotUse) {
    struct Case {
        std::string markup;
        std::string plain;
        std::vector<std::string> problems;
    };
    // Unknown tags stay as text unreported; known tags with bad values stay and are reported. The
    // cut-off \xe4\xb8 becomes one U+FFFD, not two.
    const std::vector<Case> cases{
        {"1 < 2 > 0 <", "1 < 2 > 0 <", {}},
        {"<<b>x</b><wave><>", "<x<wave><>", {}},
        {"x</b>", "x</b>", {"</b> closes nothing"}},
        {"<i>x", "x", {"<i> is never closed"}},
        {"<color=mud>x", "<color=mud>x", {"<color=mud> has a bad value"}},
        {"<size=0><size>", "<size=0><size>", {"<size=0> has a bad value", "<size> has a bad value"}},
        {"a\xff\xe4\xb8", "a\uFFFD\uFFFD", {"the text is not valid UTF-8"}},
    };
    for (const Case& each : cases) {
        const RichText text = RichText::Parse(each.markup);
        EXPECT_EQ(text.plain, each.plain);
        EXPECT_EQ(text.problems, each.problems) << each.markup;
    }
}

} // namespace
} // namespace Engine
