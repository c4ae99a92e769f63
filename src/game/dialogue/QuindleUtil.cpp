/*
 * Reads a line's tags and speaker, and keeps visited options as bits in an int. A speaker's record
 * starts as the character table's row, or as a bare one made from the key, and the line's own
 * properties are then laid over it.
 */
#include "game/dialogue/QuindleUtil.h"

#include "engine/core/ParseEnum.h"
#include "engine/core/Strings.h"
#include "framework/config/ConfigUtil.h"

#include <algorithm>

namespace Orvane::Utility {
namespace {

using Engine::Script::Line;
using Engine::Script::Property;
using Kit::CharacterVo;

/// By name or by number; the first value when it is neither.
template <class Enum>
Enum EnumOf(const std::string& text) {
    return Engine::ParseEnum<Enum>(text).value_or(Enum{});
}

unsigned Bit(unsigned number) {
    // Shifting a 32-bit value by 32 or more is undefined, so the number wraps: 33 gives bit 1.
    return 1U << (number % 32);
}

} // namespace

bool QuindleUtil::IsAutoSkipLine(const Line& line) {
    return std::ranges::find(line.tags, "auto_next") != line.tags.end();
}

CharacterVo QuindleUtil::GetCharacterVo(const Line& line) {
    const Engine::Script::Attribute* speaker = line.Find(Engine::Script::kSpeakerAttribute);
    // A speaker attribute without the name property counts as no speaker, and its other properties
    // are then not read.
    const Property* name = speaker ? speaker->Find(Engine::Script::kSpeakerProperty) : nullptr;
    return name ? FullCharVoWithProps(GetCharacterVoByKey(name->text), speaker->properties) : CharacterVo();
}

CharacterVo QuindleUtil::GetCharacterVoByKey(const std::string& charKey) {
    if (const auto character = Kit::ConfigUtil::Instance().TryGetCharacter(charKey))
        return character->GetStructVo();
    CharacterVo vo;
    // The key doubles as the name to show, which a "cn" property can still replace.
    vo.key = vo.cn = charKey;
    return vo;
}

CharacterVo QuindleUtil::FullCharVoWithProps(CharacterVo vo, std::span<const Property> properties) {
    // Properties apply in order, so the later of two with one name wins. Names not listed here are
    // passed over.
    for (const auto& [name, text, integer] : properties) {
        if (name == "role")
            vo.role = EnumOf<ActorRole>(text);
        else if (name == "voicePath")
            vo.voicePath = text;
        else if (name == "cn")
            vo.cn = text;
        else if (name == "headPicPath")
            vo.headPicPath = text;
        else if (name == "bubbleIdx")
            vo.bubbleIdx = integer;
        else if (name == "nameColor")
            vo.nameColor = text;
        else if (name == "dialogViewType")
            vo.dialogViewType = EnumOf<DialogViewType>(text);
    }
    return vo;
}

int QuindleUtil::SetOptionVisited(int visitedState, int optionIdx) {
    // Option 3 on state 1 sets bit 2: 1 | 4 = 5. Setting it again changes nothing.
    return static_cast<int>(static_cast<unsigned>(visitedState) | Bit(static_cast<unsigned>(optionIdx) - 1));
}

bool QuindleUtil::CheckVisitedOptionNum(int visitedState, int totalOptionNum) {
    // For 3 options the full state is 8 - 1 = 7, so 5 fails for want of option 2, and 15 fails for
    // having option 4. Totals from 0 to 31 fit this.
    return static_cast<unsigned>(visitedState) == Bit(static_cast<unsigned>(totalOptionNum)) - 1;
}

} // namespace Orvane::Utility
