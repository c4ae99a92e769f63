/*
 * Builds the records made from a script line, and derives the history text and the reading time
 * from them.
 */
#include "game/dialogue/LineInfo.h"

#include "framework/utility/CommonUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/dialogue/QuindleUtil.h"

#include <algorithm>
#include <regex>

namespace Orvane {
namespace {

using namespace Utility;

// The lookahead spares a tag only if its name ends there: in angle brackets, b, /b and color=red
// stay, while br and size=20 go. Braces are matched too, and {b} goes.
std::string KeepHistoryTags(const std::string& text) {
    static const std::regex otherTag(R"((<|\{)(?!/?(b|i|color)(?=>|\s|=))[^(>|})]+(>|\}))");
    return std::regex_replace(text, otherTag, "");
}

// Counts each character by its first byte, and once more if it takes four bytes, since UTF-16
// stores it as a pair: a letter and an emoji give 2 + 1 = 3.
int Utf16Length(std::string_view utf8) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0U) != 0x80; };
    const auto startsPair = [](unsigned char byte) { return byte >= 0xF0; };
    return static_cast<int>(std::ranges::count_if(utf8, startsCharacter) + std::ranges::count_if(utf8, startsPair));
}

} // namespace

LineInfo LineInfo::Generate(const Engine::Script::Line& line) {
    return {line.id, line.text, QuindleUtil::GetCharacterVo(line), QuindleUtil::IsAutoSkipLine(line)};
}

std::string LineInfo::GetRecordLine() const {
    return KeepHistoryTags(lineText);
}

// Tags are removed first, so that markup adds no reading time. The clamp bounds the result for an
// empty or a very long line.
int LineInfo::CalcAutoDelayTime() const {
    const int length = Utf16Length(CommonUtil::RemoveRichTextTags(lineText));
    return std::clamp(length * ConstRef::kCharacterDelayTime, ConstRef::kLineMinDelay, ConstRef::kLineMaxDelay);
}

int LineInfo::CalcDelayTime() {
    return ConstRef::kFixedDelay;
}

DialogText DialogText::GetLine(const Engine::Script::Line& line) {
    return {false, line.text, QuindleUtil::GetCharacterVo(line), line.id};
}

std::string DialogText::GetRecordLine() const {
    return KeepHistoryTags(line);
}

} // namespace Orvane
