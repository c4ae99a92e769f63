/*
 * Turns literal script lines into LineInfo values and checks what the dialogue code reads from
 * them: speaker, skip mark, reading time and history text. SpeakerOf wraps its properties in a
 * "character" markup, so a case names only what it overrides. The last test stands apart and works
 * on the bit mask of visited options.
 */
#include "game/dialogue/LineInfo.h"

#include "game/dialogue/QuindleUtil.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

using namespace Utility::QuindleUtil;
using Engine::Script::Line;
using Engine::Script::Property;

using LineInfoTest = Testing::EngineTest;

Kit::CharacterVo SpeakerOf(std::vector<Property> properties) {
    return LineInfo::Generate({"id", "text", {}, {{"character", std::move(properties)}}}).character;
}

TEST_F(LineInfoTest, TheSpeakerIsTheTablesRowWithTheLinesOverrides) {
    const Kit::CharacterVo plain = SpeakerOf({{"name", "Pell"}});
    EXPECT_EQ(plain.role, ActorRole::MainActor);
    EXPECT_EQ(plain.VoicePath(), "event:/Voice/Pell");

    // Where a property comes twice the later one wins, so Center beats Player. The row's key stays
    // Pell, whatever else is overridden.
    const Kit::CharacterVo changed = SpeakerOf({{"name", "Pell"},
                                                {"role", "Player"},
                                                {"role", "Center"},
                                                {"bubbleIdx", "2", 2},
                                                {"dialogViewType", "4", 4},
                                                {"voicePath", "v"},
                                                {"cn", "c"},
                                                {"headPicPath", "h"},
                                                {"nameColor", "red"}});
    EXPECT_EQ(std::tie(changed.role, changed.bubbleIdx, changed.dialogViewType),
              std::tuple(ActorRole::Center, 2, DialogViewType::Task));
    EXPECT_EQ(changed.key + changed.voicePath + changed.cn + changed.headPicPath + changed.nameColor, "Pellvchred");

    // Role names are case-sensitive: "center" is unknown and gives Aside, not Pell's own
    // MainActor. Without a name even a valid role ends as Aside.
    EXPECT_EQ(SpeakerOf({{"name", "Pell"}, {"role", "center"}}).role, ActorRole::Aside);
    EXPECT_EQ(SpeakerOf({{"name", "Stranger"}}).cn, "Stranger");
    EXPECT_EQ(SpeakerOf({{"role", "Center"}}).role, ActorRole::Aside);
}

TEST_F(LineInfoTest, OnlyTheExactTagMarksALineToBeSkipped) {
    EXPECT_TRUE(LineInfo::Generate({"id", "text", {"loud", "auto_next"}}).isAutoSkip);
    EXPECT_FALSE(LineInfo::Generate({"id", "text", {"Auto_Next"}}).isAutoSkip);
}

TEST_F(LineInfoTest, ReadingTimeCountsCharactersWithinItsBounds) {
    // A character counts 70 ms, tags nothing: 10 * 70 = 700. The last Chinese character counts as
    // two UTF-16 units, so 9 + 2 = 11 gives 770. Empty text is raised to 600, and 100 * 70 = 7000
    // is cut to 2800.
    const std::vector<std::pair<std::string, int>> cases{
        {"", 600},
        {"<color=red>ten chars.</color>", 700},
        {"一二三四五六七八九𠮷", 770},
        {std::string(100, 'a'), 2800},
    };
    for (const auto& [text, milliseconds] : cases)
        EXPECT_EQ(LineInfo::Generate({"id", text}).CalcAutoDelayTime(), milliseconds) << text;
}

TEST_F(LineInfoTest, TheHistoryKeepsOnlyBoldItalicAndColour) {
    const Line line{"id", "<size=40><b>Big</b></size> {shake}<color=#f00><i>red</i></color><br>"};
    EXPECT_EQ(LineInfo::Generate(line).GetRecordLine(), "<b>Big</b> <color=#f00><i>red</i></color>");
    EXPECT_EQ(DialogText::GetLine(line).GetRecordLine(), LineInfo::Generate(line).GetRecordLine());
}

TEST(VisitedOptionsTest, AreBitsThatMustAllAndOnlyBeSet) {
    // Option n owns bit n - 1, so options 1 and 3 give 1 + 4 = 5. Three options need exactly 7: 5
    // lacks a bit and 15 has one too many. The edges behave like shift counts taken modulo 32:
    // option 0 lands on bit 31, and 32 options need a mask of 0.
    EXPECT_EQ(SetOptionVisited(SetOptionVisited(0, 1), 3), 5);
    EXPECT_EQ(SetOptionVisited(0, 0), std::numeric_limits<int>::min());
    EXPECT_FALSE(CheckVisitedOptionNum(5, 3));
    EXPECT_TRUE(CheckVisitedOptionNum(7, 3));
    EXPECT_FALSE(CheckVisitedOptionNum(15, 3));
    EXPECT_TRUE(CheckVisitedOptionNum(0, 32));
}

} // namespace
} // namespace Orvane
