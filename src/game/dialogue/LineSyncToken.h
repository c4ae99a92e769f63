// One line's way from the view to the next line. The view reports that the text has started and that it is shown, the
// advance input skips or advances it, and a strategy times what lies between. They all share it; none reuses it.
#pragma once

#include "framework/Basics.h"
#include "game/dialogue/LineInfo.h"

#include <functional>
#include <memory>

namespace Orvane {

class ITextShown;

enum class LineSyncState : std::uint8_t {
    Default,
    PlayText,
    AdvanceDelay, ///< Shown, but too recently for a click to count.
    WaitForAdvance,
    WaitForAutoAdvance,
    Advanced,
    InOption, ///< Never a token's own: the controller reports it while options show.
};
REFLECT_ENUM(LineSyncState, Default, PlayText, AdvanceDelay, WaitForAdvance, WaitForAutoAdvance, Advanced, InOption);

class LineSyncToken : public Engine::Tracked {
public:
    using Line = Engine::Script::Line;
    using Continuation = std::function<void()>;

    /// A line that waits for the player.
    static std::shared_ptr<LineSyncToken> CreateDefault(const Line& line, Continuation continuation);
    /// A line that advances by itself, just after it is shown.
    static std::shared_ptr<LineSyncToken> CreateAuto(const Line& line, Continuation continuation);
    /// A line that can be advanced as soon as it is shown.
    static std::shared_ptr<LineSyncToken> CreateImmediate(const Line& line, Continuation continuation);

    LineSyncToken(const Line& line, Continuation continuation, std::unique_ptr<ITextShown> textShown);
    ~LineSyncToken() override;

    // For the view.
    void TextStart();
    void TextShown();

    // For the advance input. In the wrong state the first two log and do nothing.
    void TrySkip();
    void TryAdvance();
    void ForceAdvance();

    /// Drops the continuation and the skip callbacks.
    void Dispose();

    bool CanAdvance() const {
        return state == LineSyncState::WaitForAdvance || state == LineSyncState::WaitForAutoAdvance;
    }

    LineInfo lineInfo;
    LineSyncState state = LineSyncState::Default;
    /// A press in this frame may be the one that brought the line on, as a plug picked up starts its lesson.
    std::int64_t beganInFrame = Time::FrameCount();
    Signal<> SkipTextAnima; ///< The view is to finish its typewriter at once.
    Signal<> OnAdvance;

private:
    std::string Refusal(std::string_view action) const;

    Continuation _nextStep;
    std::unique_ptr<ITextShown> _textShown;
    RoutineHandle _advanceDelayToken;
};

} // namespace Orvane
