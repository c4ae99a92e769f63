/*
 * Moves a line's token from state to state as time passes once its text is out. Each strategy
 * keeps no data of its own and works on the token alone.
 */
#include "game/dialogue/TextShown.h"

namespace Orvane {
namespace {

RealSeconds Milliseconds(int count) {
    // Dividing by 1000.0 keeps the fraction: 250 gives 0.25.
    return RealSeconds(count / 1000.0);
}

} // namespace

Routine DefaultTextShown::OnTextShown(Ref<LineSyncToken> token) const {
    token->state = LineSyncState::AdvanceDelay;
    co_await Milliseconds(LineInfo::CalcDelayTime());
    token->state = LineSyncState::WaitForAdvance;
    // Counted from the end of the first delay, so the two waits add up.
    co_await Milliseconds(token->lineInfo.CalcAutoDelayTime());
    token->state = LineSyncState::WaitForAutoAdvance;
}

Routine AutoNextTextShown::OnTextShown(Ref<LineSyncToken> token) const {
    token->state = LineSyncState::AdvanceDelay;
    co_await Milliseconds(LineInfo::CalcDelayTime());
    token->state = LineSyncState::WaitForAutoAdvance;
    token->TryAdvance();
}

Routine ImmediateTextShown::OnTextShown(Ref<LineSyncToken> token) const {
    token->state = LineSyncState::WaitForAdvance;
    // Without a wait in the body, this is what makes it a coroutine.
    co_return;
}

} // namespace Orvane
