/*
 * Builds a label from a JSON template, lets frames run and then checks the Text component through
 * its measurements and through the pixels of a picture of the window. MakeText sets up the label
 * and its typewriter, Draw takes the picture, and InkOf with IsNear turns it into a box to
 * compare. The window is 540 pixels high where the layout counts 1080 units, so a length in the
 * template is twice its length in pixels. Other tests type text out over time, fill the shared
 * glyph atlas or switch the language.
 */
#include "engine/text/Text.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/locale/LocaleTypes.h"
#include "engine/locale/Localization.h"
#include "engine/locale/LocalizedString.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "engine/text/DebugLabels.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextOverflow.h"
#include "engine/text/TextTypes.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The box around the pixels that are more than half lit in one channel, in pixels from the bottom left.
Rect InkOf(const Bitmap& picture, std::uint8_t Pixel::* channel = &Pixel::r) {
    // Starts inside out, so that the first lit pixel sets both corners. With nothing lit it stays
    // that way and matches no expected box.
    Rect ink{Vec2(picture.width, picture.height), Vec2(0)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Row 0 of the picture is its top, while the result counts upwards, so the row is
            // flipped.
            const Vec2 corner(x, picture.height - 1 - y);
            if (picture.At(x, y).*channel > 127)
                ink = {glm::min(ink.min, corner), glm::max(ink.max, corner + 1.0f)};
        }
    }
    return ink;
}

testing::AssertionResult IsNear(Rect actual, Rect expected, float tolerance) {
    // Holds the error of all four edges at once; one edge beyond the tolerance fails the check.
    const Vec4 miss = glm::abs(Vec4(actual.min - expected.min, actual.max - expected.max));
    if (glm::all(glm::lessThanEqual(miss, Vec4(tolerance))))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is {} {} {} {}", actual.min.x, actual.min.y, actual.max.x,
                                                      actual.max.y);
}

bool HaveSamePixels(const Bitmap& left, const Bitmap& right) {
    // Compares the red channel alone. Pictures with different numbers of pixels are unequal.
    return std::ranges::equal(left.pixels, right.pixels, {}, &Pixel::r, &Pixel::r);
}

class TextTest : public Testing::EngineTest {
protected:
    TextTest() {
        RegisterUiTypes();
        RegisterTextTypes();
        RegisterLocaleTypes();
        window.Resize({960, 540});
    }

    // A text of size 100 in a box of 400 by 200, whose bottom left corner is at the screen point (200, 200).
    void MakeText(std::string_view fields = R"("text": "")") {
        content.Write("Label.template.json", fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [
            {{"name": "Label", "components": {{
                "UiRect": {{"anchors": [0, 0, 0, 0], "pivot": [0, 0], "position": [200, 200], "size": [400, 200]}},
                "Text": {{"fontSize": 100, "lineSpacing": 1, {}}},
                "Typewriter": {{"charactersPerSecond": 10}}}}}}]}})",
                                                         fields));
        // The label's parent is the canvas at the root of the template, so this takes the whole
        // previous label off the screen before a new one is made. The count in timesShown carries
        // on.
        if (text)
            text->Object().Parent()->DestroyNow();
        text = Assets::Load<Template>("Label")->Instantiate()->GetInChildren<Text>();
        typewriter = text->Object().Get<Typewriter>();
        typewriter->shown.Connect(*text, [this] { ++timesShown; });
        RunFrames();
    }

    Bitmap Draw() {
        RunFrames();
        return Picture::Take();
    }

    Ref<Text> text;
    Ref<Typewriter> typewriter;
    int timesShown = 0;
};

// Four characters of 100 and the side margins 10 and 30 make 440; one line and the margins 20 and
// 40 make 160. One unit less of width forces a second line, hence 260. The box leaves 400 - 40 =
// 360 for text, which is too narrow for 400 but wide enough for 200 once the size is 50.
TEST_F(TextTest, MeasuresWithItsMarginsEvenWhileInactive) {
    MakeText(R"("margin": [10, 20, 30, 40])");
    text->Object().SetActive(false);
    text->SetText("雨<b>雨</b>雨雨");
    EXPECT_EQ(text->PreferredWidth(), 440);
    EXPECT_EQ(text->PreferredHeight(440), 160);
    EXPECT_EQ(text->PreferredHeight(439), 260);
    EXPECT_EQ(text->LineCount(), 2);
    text->SetFontSize(50);
    EXPECT_EQ(text->LineCount(), 1);
}

TEST_F(TextTest, NamesTheTextsOnShowThatLeaveTheirBoxes) {
    // Eight characters fill two lines of four, exactly the 400 by 200 of the box. A ninth needs a
    // third line, and 300 is too high. Without wrapping, five characters are already 500 wide.
    MakeText(R"("text": "一二三四五六七八")");
    EXPECT_THAT(FindOverflowingTexts(), testing::IsEmpty());
    text->SetText("一二三四五六七八九");
    EXPECT_THAT(FindOverflowingTexts(), ElementsAre(HasSubstr("Label/Label\" does not fit its box of 400 by 200")));
    text->Object().SetActive(false);
    EXPECT_THAT(FindOverflowingTexts(), testing::IsEmpty());

    MakeText(R"("text": "一二三四五", "wrap": false)");
    EXPECT_TRUE(text->Overflows());
}

// "█" fills its em square.
TEST_F(TextTest, IsDrawnWhereItsAlignmentSaysInTheColoursOfItsTags) {
    MakeText(R"("text": "█")");
    EXPECT_TRUE(IsNear(InkOf(Draw()), {{100, 150}, {150, 200}}, 1));
    MakeText(R"("text": "█", "alignment": "Center")");
    EXPECT_TRUE(IsNear(InkOf(Draw()), {{175, 125}, {225, 175}}, 1));

    // The box covers the pixels from (100, 100) to (300, 200), and each block is 50 wide. The tag
    // replaces the red instead of mixing with it, so each channel shows one line alone.
    MakeText(R"("text": "██<br><color=#00ff00>█</color>", "alignment": "BottomRight", "color": "#ff0000")");
    const Bitmap picture = Draw();
    EXPECT_TRUE(IsNear(InkOf(picture, &Pixel::r), {{200, 150}, {300, 200}}, 1));
    EXPECT_TRUE(IsNear(InkOf(picture, &Pixel::g), {{250, 100}, {300, 150}}, 1));
}

TEST_F(TextTest, ShowsTheFontsOwnPixelsAtAnyWindowSizeAndAfterAZoom) {
    MakeText(R"("text": "雨")");
    for (const int height : {540, 333, 1440}) {
        window.Resize({height * 2, height});
        // The first drawing meets the new scale, which could still be part of a zoom. The second
        // finds the scale unchanged, and that is the one to judge.
        Draw();
        const Bitmap picture = Draw();

        const ShapedText::Glyph& glyph = text->Shaped().glyphs.at(0);
        // Sizes go in quarters of a pixel: at a height of 333 the exact 30.83 becomes 30.75.
        const float pixelSize = std::round(4 * 100.0f * static_cast<float>(height) / 1080) / 4;
        std::vector<int> expected;
        std::vector<int> drawn;
        // Comparing the lit levels in order, without their places, shows that no pixel was blended
        // or resampled on its way to the screen.
        for (const std::uint8_t level : glyph.font->Rasterize(glyph.id, pixelSize, 0, false).coverage)
            if (level > 0)
                expected.push_back(level);
        for (const Pixel& pixel : picture.pixels)
            if (pixel.r > 0)
                drawn.push_back(pixel.r);
        EXPECT_EQ(drawn, expected) << "at a height of " << height;
    }
}

// A text that is drawn only now and then, as a view drawn one frame in many or a room that comes back into sight, may
// be caught at a new scale each time during a zoom. Each of those is a zoom still under way, not a scale at rest.
TEST_F(TextTest, ADrawingNowAndThenDuringAZoomAddsNoPicturesForEachScaleItCatches) {
    MakeText(R"("text": "雨")");
    const auto drawAt = [&](int height) {
        window.Resize({height * 2, height});
        RunFrames(5);
        return Picture::Take();
    };
    drawAt(1080);
    const std::size_t atRest = Service<GlyphAtlas>().PictureCount();
    // Fourteen heights from 1072 down to 968, each drawn once, may add one picture between them.
    for (int height = 1072; height > 960; height -= 8)
        drawAt(height);
    EXPECT_LE(Service<GlyphAtlas>().PictureCount(), atRest + 1) << "a picture for each scale the zoom was caught at";

    // Once it rests it is sharp again: the font's own pixels, as when it was first drawn.
    drawAt(1080);
    const Bitmap rested = drawAt(1080);
    MakeText(R"("text": "雨")");
    EXPECT_TRUE(HaveSamePixels(rested, drawAt(1080)));
}

TEST_F(TextTest, LooksTheSameAfterTheAtlasHasStartedAfresh) {
    MakeText(R"("text": "Rain 雨")");
    const Bitmap before = Draw();
    const ShapedText::Glyph glyph = text->Shaped().glyphs.back();
    // Asks for 212 large pictures, 106 sizes upright and italic, to overfill the atlas. The
    // label's own pictures are lost with the rest, so the next drawing has to fetch them again.
    for (int size = 150; size < 256; ++size)
        for (const bool italic : {false, true})
            Service<GlyphAtlas>().Find({glyph.font, glyph.id, static_cast<float>(size), 0, italic});
    const Bitmap after = Draw();
    // Without this the comparison below could pass although the atlas had never started over.
    ASSERT_EQ(Service<GlyphAtlas>().Generation(), 1);
    EXPECT_TRUE(HaveSamePixels(before, after));
}

TEST_F(TextTest, ADebugLabelCountsFromTheTopLeft) {
    struct Overlay : Renderer {
        DrawSpace Space() const override { return DrawSpace::Screen; }
        void Paint(Painter& painter) override { DrawDebugLabel(painter, {20, 40}, "█", 40, Color::White()); }
    };
    SceneObject::Create("Overlay").Add<Overlay>();
    // The point (20, 40) lies 10 pixels from the left and 20 from the top, at a height of 520. The
    // ink begins 3 pixels below that and is 20 pixels high.
    EXPECT_TRUE(IsNear(InkOf(Draw()), {{10, 497}, {30, 517}}, 1));
}

TEST_F(TextTest, TypingRevealsWholeCharactersInTheirFinalPlaces) {
    MakeText(R"("alignment": "Center")");
    // Four characters, since the kana and its combining mark count as one. The full line is 200
    // pixels wide and fills the box, so the first block belongs at 100; centred on its own it
    // would stand at 175.
    typewriter->Play("█<b>か\u3099</b>██");
    RunSeconds(0.15);
    EXPECT_TRUE(IsNear(InkOf(Draw()), {{100, 125}, {150, 175}}, 1));
    RunSeconds(0.1);
    EXPECT_EQ(text->VisibleCharacters(), 2);
    EXPECT_EQ(timesShown, 0);
    RunSeconds(1);
    EXPECT_EQ(text->VisibleCharacters(), 4);
    EXPECT_EQ(timesShown, 1);
    EXPECT_FALSE(typewriter->IsTyping());
}

TEST_F(TextTest, TypingFollowsItsSpeedAndRestsWhilePausedOrInactive) {
    MakeText();
    typewriter->SetSpeed(2);
    typewriter->Play("一二三四五六七八九十");
    // Twice 10 characters a second for 0.27 seconds gives 5.4, so five are complete.
    RunSeconds(0.27);
    EXPECT_EQ(text->VisibleCharacters(), 5);

    text->Object().SetActive(false);
    RunSeconds(1);
    // The game's time stops before the label is active again; otherwise typing would go on during
    // the second that follows.
    Time::SetScale(0);
    text->Object().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(text->VisibleCharacters(), 5);

    Time::SetScale(1);
    typewriter->SetSpeed(0);
    RunSeconds(0.6);
    EXPECT_EQ(timesShown, 1) << "a speed of 0 must not hold the line for ever";
}

TEST_F(TextTest, ALineIsReportedOnceWhenSkippedOrEmptyAndNeverWhenCleared) {
    MakeText();
    typewriter->Play("Rain");
    typewriter->Skip();
    typewriter->Skip();
    EXPECT_EQ(text->VisibleCharacters(), 4);
    EXPECT_EQ(timesShown, 1);

    typewriter->Play("Rain");
    EXPECT_EQ(text->VisibleCharacters(), 0) << "the same line starts over";
    typewriter->Clear();
    RunSeconds(1);
    typewriter->Play("");
    // Still 1: the cleared line was never reported, and the empty one is reported in a later
    // frame, not from within Play.
    EXPECT_EQ(timesShown, 1);
    RunFrames(2);
    EXPECT_EQ(timesShown, 2);
}

TEST_F(TextTest, FollowsTheLanguageInItsWordsAndInItsGlyphForms) {
    content.Write("Strings/Signs/en.txt", "mend = Mend");
    // Both languages use the same character, so the string stays equal and only the glyph's form
    // can make the two pictures differ.
    content.Write("Strings/Signs/zh-Hans.txt", "mend = 直");
    content.Write("Strings/Signs/ja-JP.txt", "mend = 直");
    MakeText();
    auto& binding = text->Object().Add<LocalizedString>();
    binding.SetEntry("Signs", "mend");
    EXPECT_EQ(text->GetText(), "Mend");

    Service<Localization>().Select("zh-Hans");
    EXPECT_EQ(text->GetText(), "直");
    const Bitmap chinese = Draw();
    Service<Localization>().Select("ja-JP");
    EXPECT_FALSE(HaveSamePixels(chinese, Draw()));

    // A key without an entry is shown as it is, and the log names the file of the language now
    // selected.
    binding.SetKey("break");
    EXPECT_EQ(text->GetText(), "break");
    EXPECT_EQ(log.Take("Strings/Signs/ja-JP.txt has no \"break\""), 1);
}

} // namespace
} // namespace Engine
