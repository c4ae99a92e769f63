/*
 * Takes one line from typing to the next line and reports each stage on the global bus. The view
 * calls TextStart, then TextShown, which starts the timing strategy picked by the factory; an
 * advance stops that routine, tells the listeners and runs the continuation. ForceAdvance leaves
 * out the CanAdvance check that TryAdvance makes, but still ignores a line that has already
 * advanced.
 */
#include "game/dialogue/LineSyncToken.h"

#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/TextShown.h"

#include <fmt/format.h>

namespace Orvane {

using Framework::EnumEventSystem;

std::shared_ptr<LineSyncToken> LineSyncToken::CreateDefault(const Line& line, Continuation continuation) {
    return std::make_shared<LineSyncToken>(line, std::move(continuation), std::make_unique<DefaultTextShown>());
}

std::shared_ptr<LineSyncToken> LineSyncToken::CreateAuto(const Line& line, Continuation continuation) {
    return std::make_shared<LineSyncToken>(line, std::move(continuation), std::make_unique<AutoNextTextShown>());
}

std::shared_ptr<LineSyncToken> LineSyncToken::CreateImmediate(const Line& line, Continuation continuation) {
    return std::make_shared<LineSyncToken>(line, std::move(continuation), std::make_unique<ImmediateTextShown>());
}

LineSyncToken::LineSyncToken(const Line& line, Continuation continuation, std::unique_ptr<ITextShown> textShown)
    : lineInfo(LineInfo::Generate(line)), _nextStep(std::move(continuation)), _textShown(std::move(textShown)) {}

// Defined here, where ITextShown is complete: the header only declares it, and a unique_ptr cannot
// delete an incomplete type.
LineSyncToken::~LineSyncToken() = default;

void LineSyncToken::TextStart() {
    if (state != LineSyncState::Default) {
        Log::Warning(Refusal("开始文本"));
        return;
    }
    state = LineSyncState::PlayText;
    EnumEventSystem::Global().Send(DialogEventEnum::LineStart, LineInfo(lineInfo));
}

void LineSyncToken::TextShown() {
    // A repeated report must not leave two timing routines running.
    _advanceDelayToken.Stop();
    EnumEventSystem::Global().Send(DialogEventEnum::LineShown);
    _advanceDelayToken = Engine::Routines::Start(*this, _textShown->OnTextShown(this));
}

void LineSyncToken::TrySkip() {
    if (state != LineSyncState::PlayText) {
        Log::Info(Refusal("跳过文本"));
        return;
    }
    // The state is not changed here: the view finishes the typing and then reports TextShown.
    // Clearing the signal means that a second skip runs nothing.
    SkipTextAnima.Emit();
    SkipTextAnima.Clear();
}

void LineSyncToken::TryAdvance() {
    if (CanAdvance())
        ForceAdvance();
    else
        Log::Info(Refusal("向前推进"));
}

void LineSyncToken::ForceAdvance() {
    if (state == LineSyncState::Advanced)
        return;
    _advanceDelayToken.Stop();
    EnumEventSystem::Global().Send(DialogEventEnum::LineEnd);
    OnAdvance.Emit();
    OnAdvance.Clear();
    // The continuation is moved out before it is called, so it runs at most once, even if a
    // callback or the continuation itself comes back here.
    if (const Continuation nextStep = std::exchange(_nextStep, nullptr))
        nextStep();
    state = LineSyncState::Advanced;
    Dispose();
}

// The token can outlive its line, as the advance input holds it until the next one, so this frees
// what the callbacks captured. After a Dispose without an advance, ForceAdvance still sends
// LineEnd but starts no next line.
void LineSyncToken::Dispose() {
    _nextStep = nullptr;
    SkipTextAnima.Clear();
}

std::string LineSyncToken::Refusal(std::string_view action) const {
    return fmt::format("line{} 状态为{}, 不能{}", lineInfo.lineId, Engine::EnumName(state), action);
}

} // namespace Orvane
