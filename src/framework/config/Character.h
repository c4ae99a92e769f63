// Who speaks a line and how that is shown: a row of "Config/character.csv", and the copy of it that each line carries.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>

namespace Orvane {

/// Chooses the set of bubbles in which a line appears.
enum class ActorRole : std::uint8_t { Aside, Player, MainActor, Center };
REFLECT_ENUM(ActorRole, Aside, Player, MainActor, Center);

/// Chooses the view that shows a line, and the box that shows its options.
enum class DialogViewType : std::uint8_t { Default, Screen, CenterText, CenterOption, Task, StandardBubble };
REFLECT_ENUM(DialogViewType, Default, Screen, CenterText, CenterOption, Task, StandardBubble);

namespace Kit {

/// A line's speaker: the table's row, in which the line's markup may have changed anything but the key.
struct CharacterVo {
    /// The voice's sound event, with its "event:/"; empty for none.
    std::string VoicePath() const;
    /// The name in the current language, in the speaker's colour.
    std::string GetActorName() const;

    std::string key;
    std::string cn;        ///< A second name.
    std::string nameColor; ///< As in rich text; empty for none.
    std::string headPicPath;
    std::string voicePath;
    int bubbleIdx = 0; ///< Among the bubbles of the role.
    ActorRole role = ActorRole::Aside;
    DialogViewType dialogViewType = DialogViewType::Default;
};

struct Character {
    CharacterVo GetStructVo() const {
        return {Key, Cn, NameColor, HeadPicPath, VoicePath, BubbleIdx, Role, DialogViewType};
    }

    // These are the table's column names.
    std::string Key;
    std::string Cn;
    std::string NameColor;
    std::string HeadPicPath;
    std::string VoicePath;
    int BubbleIdx = 0;
    ActorRole Role = ActorRole::Aside;
    Orvane::DialogViewType DialogViewType = Orvane::DialogViewType::Default;

    REFLECT(Character, (), Key, Cn, NameColor, HeadPicPath, VoicePath, BubbleIdx, Role, DialogViewType);
};

} // namespace Kit
} // namespace Orvane
