/*
 * Listens on the game's event bus from construction on and keeps lines, sounds and flags until
 * asked.
 */
#include "walkthroughs/runner/Memory.h"

#include "engine/audio/Audio.h"
#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/LineInfo.h"

#include <algorithm>

namespace Walkthrough {

using namespace Orvane;

Memory::Memory() {
    auto& bus = Framework::EnumEventSystem::Global();
    bus.Register(DialogEventEnum::LineStart, this, [this](const LineInfo& line) {
        // `_lastLine` is a copy, so it stays when `TakeLine` erases the entry.
        _lastLine = _lines.emplace_back(line.lineId);
        _isLineUp = true;
        ++_linesBegun;
    });
    bus.Register(DialogEventEnum::LineEnd, this, [this] { _isLineUp = false; });
    bus.Register(DialogEventEnum::OptionShow, this, [this] { _areOptionsUp = true; });
    bus.Register(DialogEventEnum::OptionSelected, this, [this](const LineInfo&) { _areOptionsUp = false; });
    bus.Register(GameLoopEnum::GameQuit, this, [this] { _isLineUp = _areOptionsUp = false; });
}

void Memory::NoteSounds() {
    // A sound that plays for many frames is held once, but one taken while still playing is noted
    // again.
    for (std::string& path : Engine::Audio::PlayingEvents())
        _sounds.insert(std::move(path));
}

bool Memory::TakeLine(std::string_view lineId) {
    const auto found = std::ranges::find(_lines, lineId);
    if (found == _lines.end())
        return false;
    // Taking b from a, b, c leaves c.
    _lines.erase(_lines.begin(), found + 1);
    return true;
}

} // namespace Walkthrough
