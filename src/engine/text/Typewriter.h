// Reveals the `Text` of its object character by character, in scaled time. The whole line is laid out first, so
// nothing jumps. It rests while its object is inactive and then carries on.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class Text;

class Typewriter : public Component {
public:
    /// Starts on a new line, with nothing of it visible. `shown` follows on a later frame, even for an empty line.
    void Play(std::string line);
    /// Shows the rest of the line and emits `shown`. Does nothing unless it is typing.
    void Skip();
    /// Stops without emitting, and empties the text.
    void Clear();
    bool IsTyping() const { return _isTyping; }

    float Speed() const { return _speed; }
    /// 1 is normal. A factor that would never finish a line counts as 1.
    void SetSpeed(float factor) { _speed = factor > 0 ? factor : 1; }

    Text& Target();

    /// Of full-width characters. A narrower one takes less time, so that all languages read at a like pace.
    float charactersPerSecond = 24;

    Signal<> shown; ///< Once for each line, when all of it is visible.

private:
    void OnFrame() override;
    float _speed = 1;
    float _owedEms = 0; // time that has passed but revealed nothing yet, as a width
    bool _isTyping = false;

    REFLECT(Typewriter, (), charactersPerSecond);
};

} // namespace Engine
