// A shown line or a chosen option, as it travels on the event bus and into the dialogue history.
#pragma once

#include "engine/script/Line.h"
#include "framework/config/Character.h"

namespace Orvane {

struct LineInfo {
    std::string lineId;
    std::string lineText; ///< Without the speaker.
    Kit::CharacterVo character;
    bool isAutoSkip = false;
    bool isOption = false;

    static LineInfo Generate(const Engine::Script::Line& line);

    /// The text with no tags but those for bold, italic and colour.
    std::string GetRecordLine() const;
    /// Milliseconds to read the line in, before it may advance by itself.
    int CalcAutoDelayTime() const;
    /// Milliseconds for which a line that has just been shown ignores clicks.
    static int CalcDelayTime();
};

/// A line without its timing.
struct DialogText {
    bool isOption = false;
    std::string line;
    Kit::CharacterVo actor;
    std::string lineId;

    static DialogText GetLine(const Engine::Script::Line& line);
    std::string GetRecordLine() const;
};

} // namespace Orvane
