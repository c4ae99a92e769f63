#include "engine/text/TextLayout.h"

#include "support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class TextLayoutTest : public testing::Test {
protected:
    // At size 10, so that a width of 40 holds four full-width characters.
    ShapedText Shape(std::string_view markup, std::string_view language) {
        return ShapedText::Shape(fonts, RichText::Parse(markup, {.size = 10}), Typeface::Sans, language);
    }

    Lines Wrap(std::string_view markup, std::string_view language, float width) {
        const ShapedText text = Shape(markup, language);
        Lines lines;
        for (const TextLayout::Line& line : TextLayout::Wrap(text, width, 1).lines) {
            const std::size_t begin = text.characters[line.begin].begin;
            lines.push_back(text.plain.substr(begin, text.characters[line.end - 1].end - begin));
        }
        return lines;
    }

    Fonts fonts;
};

TEST_F(TextLayoutTest, EnglishWrapsBetweenWordsUnlessAWordIsTooLong) {
    EXPECT_EQ(Wrap("The rain has stopped.", "en", 62), (Lines{"The rain has ", "stopped."}));
    EXPECT_EQ(Wrap("0000000000", "en", 40), (Lines{"0000000", "000"}));
    EXPECT_EQ(Wrap("ab", "en", 0), (Lines{"a", "b"}));
    EXPECT_EQ(Wrap("a<br>\nb\n", "en", 100), (Lines{"a\n", "\n", "b\n"}));
    EXPECT_EQ(Wrap("         ", "en", 5).size(), 1);
    EXPECT_THAT(Wrap("", "en", 100), testing::IsEmpty());
}

TEST_F(TextLayoutTest, ClosingMarksAndSmallKanaNeverStartALine) {
    EXPECT_EQ(Wrap("外面在下雨了", "zh-Hans", 40), (Lines{"外面在下", "雨了"}));
    for (const std::string mark : {"，", "。", "！", "？", "）", "”", "…", "～", "—"})
        EXPECT_EQ(Wrap("外面下雨" + mark + "吧", "zh-Hans", 40), (Lines{"外面下", "雨" + mark + "吧"}));
    for (const std::string mark : {"、", "。", "」", "っ", "ょ", "ー", "ァ", "々", "～"})
        EXPECT_EQ(Wrap("あめがふ" + mark + "よ", "ja-JP", 40), (Lines{"あめが", "ふ" + mark + "よ"}));
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenPhrasesSoThatNumbersWithUnitsNamesAndKanjiWordsHoldTogether) {
    EXPECT_EQ(Wrap("患者：1.9トン。", "ja-JP", 50), (Lines{"患者：", "1.9トン。"}));
    EXPECT_EQ(Wrap("みんなシトウとだけ呼びます。", "ja-JP", 60), (Lines{"みんな", "シトウとだけ", "呼びます。"}));
    EXPECT_EQ(Wrap("毎日。終了日なし。", "ja-JP", 60), (Lines{"毎日。", "終了日なし。"}));
    // A phrase wider than the line parts where the strict rules let it, as any line does: not before a closing mark,
    // and not leaving a stray.
    EXPECT_EQ(Wrap("ドラッグすれば、", "ja-JP", 70), (Lines{"ドラッグす", "れば、"}));
    // Chinese has no phrases to keep: it may break between any two of its characters.
    EXPECT_EQ(Wrap("终止日期无", "zh-Hans", 30), (Lines{"终止日", "期无"}));
}

// The phrases that the rules find may part a word from its ending; the kana after a kanji stay with it, and so does
// what follows a small tsu. An ending too long for the line parts between its phrases, not wherever the line is full.
TEST_F(TextLayoutTest, JapaneseKeepsTheKanaThatEndAWordWithIt) {
    struct Case {
        std::string_view text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"目から覗かせてもらう。起きたままで大丈夫。", 140, {"目から覗かせてもらう。", "起きたままで大丈夫。"}},
        {"それは覚えているんです。", 90, {"それは", "覚えているんです。"}},
        {"それは、映さないでください。", 130, {"それは、", "映さないでください。"}},
        {"ええ、乾いたよ。", 60, {"ええ、", "乾いたよ。"}},
        {"ええ、そうだったんです。", 90, {"ええ、", "そうだったんです。"}},
        {"もう、色を思い浮かべることさえできない。", 90, {"もう、色を", "思い浮かべる", "ことさえできない。"}},
        {"シフトが終わってから片づけるつもりでした。", 90, {"シフトが", "終わってから", "片づける", "つもりでした。"}},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(Wrap(text, "ja-JP", width), lines) << text;
}

TEST_F(TextLayoutTest, ALastLineOfOneCharacterAndItsMarkTakesOneMore) {
    EXPECT_EQ(Wrap("正好在缝下面锈透了。", "zh-Hans", 80), (Lines{"正好在缝下面锈", "透了。"}));
    EXPECT_EQ(Wrap("あめがふってた。\nはい", "ja-JP", 60), (Lines{"あめが", "ふってた。\n", "はい"}));
    // Not where the one more would not fit beside them, nor in the middle of a paragraph.
    EXPECT_EQ(Wrap("锈透了。", "zh-Hans", 20), (Lines{"锈透", "了。"}));
    EXPECT_EQ(Wrap("外面下雨。好吧", "zh-Hans", 40), (Lines{"外面下", "雨。好吧"}));
    EXPECT_EQ(Wrap("The rain has stopped.", "en", 62), (Lines{"The rain has ", "stopped."}));
}

TEST_F(TextLayoutTest, OpeningMarksNeverEndALine) {
    EXPECT_EQ(Wrap("他说道“好”", "zh-Hans", 40), (Lines{"他说道", "“好”"}));
    EXPECT_EQ(Wrap("かれは「雨」", "ja-JP", 40), (Lines{"かれは", "「雨」"}));
}

// At size 10 a mark takes 10 in full width and 5 in half.
TEST_F(TextLayoutTest, MarksThatMeetShareOneHalfBlankBetweenThem) {
    struct Case {
        std::string_view text;
        std::string_view language;
        std::vector<float> advances;
    };
    const Case cases[] = {
        {"想”）：正", "zh-Hans", {10, 5, 5, 10, 10}},
        {"“（想", "zh-Hans", {10, 5, 10}},
        {"雨。」（雨）", "ja-JP", {10, 5, 5, 10, 10, 10}},
        {"（「雨」）", "ja-JP", {10, 5, 10, 5, 10}},
        {"雨？」", "ja-JP", {10, 10, 10}}, // A centred mark has blank on both sides, and keeps it.
        {"想”）", "en", {10, 4.7f, 10}},   // Outside Chinese and Japanese the quote is narrow, and nothing is squeezed.
    };
    for (const auto& [text, language, advances] : cases) {
        std::vector<float> found;
        for (const ShapedText::Character& character : Shape(text, language).characters)
            found.push_back(std::round(character.advance * 10) / 10);
        EXPECT_EQ(found, advances) << text;
    }
}

TEST_F(TextLayoutTest, ATextFitsTheWidthMeasuredForIt) {
    const ShapedText text = Shape("AVery <b>odd</b> 雨の日 <size=13.7>line</size>", "en");
    const TextLayout natural = TextLayout::Wrap(text, TextLayout::kUnlimitedWidth, 1.5f);
    EXPECT_FLOAT_EQ(natural.size.y, 13.7f * 1.5f);
    EXPECT_EQ(TextLayout::Wrap(text, natural.size.x, 1).lines.size(), 1);
    EXPECT_EQ(TextLayout::Wrap(text, natural.size.x - 1, 1).lines.size(), 2);
}

// The blank between the ink of the last letter before a space and the first after it, in pixels at size 40.
float InkGapAroundTheSpace(Fonts& fonts, std::string_view markup) {
    constexpr float kSize = 40;
    const ShapedText text = ShapedText::Shape(fonts, RichText::Parse(markup, {.size = kSize}), Typeface::Sans, "en");
    std::vector<float> pens{0};
    for (const ShapedText::Character& character : text.characters)
        pens.push_back(pens.back() + character.advance);
    const auto space = std::ranges::find(text.characters, TextCharacter::Kind::Space, &ShapedText::Character::kind);
    const auto spaceIndex = static_cast<std::size_t>(space - text.characters.begin());
    float inkBefore = 0;
    float inkAfter = 0;
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const GlyphPicture picture = glyph.font->Rasterize(glyph.id, kSize, 0, glyph.style.italic);
        const float left = pens[glyph.character] + glyph.offset.x + static_cast<float>(picture.left);
        if (glyph.character == spaceIndex - 1)
            inkBefore = left + static_cast<float>(picture.width);
        if (glyph.character == spaceIndex + 1)
            inkAfter = left;
    }
    return inkAfter - inkBefore;
}

TEST_F(TextLayoutTest, ASlantedWordKeepsTheSpaceAfterIt) {
    const float upright = InkGapAroundTheSpace(fonts, "under the");
    ASSERT_GT(upright, 4);
    for (const char* markup : {"<i>under</i> the", "<i>under</i><b> the</b>", "<i>und<b>er</b></i> the"})
        EXPECT_GE(InkGapAroundTheSpace(fonts, markup), upright - 1) << markup;
}

TEST_F(TextLayoutTest, ACharacterIsWhatAReaderSeesAsOne) {
    EXPECT_EQ(Shape("e\u0301か\u3099𠮷", "ja-JP").characters.size(), 3);
    EXPECT_EQ(Shape("fi", "en").glyphs.size(), 2);
}

TEST_F(TextLayoutTest, EachLanguageGetsItsOwnFormOfASharedCharacter) {
    for (const char* shared : {"直", "骨"})
        EXPECT_NE(Shape(shared, "zh-Hans").glyphs.at(0).id, Shape(shared, "ja-JP").glyphs.at(0).id);
    EXPECT_LT(Shape("it’s", "en").characters.at(2).advance, 5) << "an English apostrophe is narrow";
}

TEST(FontsTest, NamesEachMissingCharacterOnce) {
    EXPECT_EQ(Fonts().MissingGlyphs("雨のrain●\n\u200b"), "");
    EXPECT_EQ(Fonts().MissingGlyphs("aבb🙂ב"), "ב🙂");
}

TEST(FontsTest, SaysWhatToInstallRatherThanUseAnotherFont) {
    EXPECT_EQ(Fonts().FindProblem(), std::nullopt);

    const Testing::TemporaryFolder folder;
    const std::filesystem::path config = folder.Path() / "fonts.conf";
    std::ofstream(config) << "<fontconfig><dir>/usr/share/fonts/truetype</dir><cachedir>" << folder.Path().string()
                          << "</cachedir></fontconfig>";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    const std::optional<std::string> problem = Fonts().FindProblem();
    unsetenv("FONTCONFIG_FILE");
    EXPECT_THAT(problem, testing::Optional(testing::HasSubstr("fonts-noto-cjk")));
}

} // namespace
} // namespace Engine
