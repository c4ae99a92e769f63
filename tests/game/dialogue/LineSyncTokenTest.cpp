/*
 * Drives the token that carries one line from its first letter to its advance, and records in
 * order what the outside hears of it. The fixture listens on the global event bus and writes into
 * events; next and choose write there too, so one list shows the order of bus events, view and
 * runner. Each test takes its token through TextStart and TextShown, lets time pass and then
 * compares state, events and logged refusals. The last two tests do the same for options and for
 * the one-time wrappers.
 */
#include "game/dialogue/LineSyncToken.h"

#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/DialogOption.h"
#include "game/dialogue/LineAdvanceHandlers.h"
#include "game/dialogue/QuindleSteps.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using enum LineSyncState;

class LineSyncTokenTest : public Testing::EngineTest {
protected:
    LineSyncTokenTest() {
        auto& bus = Framework::EnumEventSystem::Global();
        bus.Register(DialogEventEnum::LineStart, &listener,
                     [this](const LineInfo& info) { Note("start " + info.lineId); });
        bus.Register(DialogEventEnum::OptionSelected, &listener,
                     [this](const LineInfo& info) { Note("chose " + info.lineId); });
        bus.Register(DialogEventEnum::LineShown, &listener, [this] { Note("shown"); });
        bus.Register(DialogEventEnum::LineEnd, &listener, [this] { Note("end"); });
    }

    void Note(std::string event) { events.push_back(std::move(event)); }

    Engine::Tracked listener;
    std::vector<std::string> events;
    Engine::Script::Line line{"hi", "ten chars."};
    std::function<void()> next = [this] { Note("next"); };
    std::function<void(int)> choose = [this](int id) { Note("option " + std::to_string(id)); };
};

TEST_F(LineSyncTokenTest, ABubbleLineRipensInRealTimeAndRefusesWhatComesTooEarly) {
    // With the scale at 0 scaled time stands still, so the waits below can end only if the token
    // counts real time.
    Time::SetScale(0);
    const auto token = LineSyncToken::CreateDefault(line, next);
    token->OnAdvance.Connect(listener, [this] { Note("view"); });
    token->TextStart();
    token->TextStart();
    EXPECT_THAT(log.TakeProblems(), ElementsAre("linehi 状态为PlayText, 不能开始文本"));

    token->TextShown();
    RunSeconds(0.15);
    token->TryAdvance();
    token->TrySkip();
    EXPECT_EQ(log.Take("linehi 状态为AdvanceDelay, 不能向前推进") + log.Take("linehi 状态为AdvanceDelay, 不能跳过文本"),
              2);
    // The line has now been shown for 0.85 s and takes a click; at 0.95 s it may also go on by
    // itself. Its ten characters account for 0.7 s of reading time.
    RunSeconds(0.7);
    EXPECT_EQ(token->state, WaitForAdvance);
    RunSeconds(0.1);
    EXPECT_EQ(token->state, WaitForAutoAdvance);

    token->TryAdvance();
    // The bus hears the end before the view does, and the runner comes last, so the view has
    // finished with this line before the next one can start.
    EXPECT_THAT(events, ElementsAre("start hi", "shown", "end", "view", "next"));
}

TEST_F(LineSyncTokenTest, ForcingAdvancesOnceAndCancelsTheWaits) {
    const auto token = LineSyncToken::CreateDefault(line, next);
    token->TextShown();
    // Forcing works in AdvanceDelay, where TryAdvance is refused. The two seconds afterwards would
    // let a wait that was still pending move the state on from Advanced.
    token->ForceAdvance();
    token->ForceAdvance();
    RunSeconds(2);
    EXPECT_EQ(token->state, Advanced);
    EXPECT_THAT(events, ElementsAre("shown", "end", "next"));
}

TEST_F(LineSyncTokenTest, AScreenLineAdvancesByItselfAndATaskLineIsReadyAtOnce) {
    const auto screen = LineSyncToken::CreateAuto(line, next);
    const auto task = LineSyncToken::CreateImmediate(line, next);
    screen->TextShown();
    task->TextShown();
    EXPECT_EQ(task->state, WaitForAdvance);
    RunSeconds(0.25);
    EXPECT_EQ(screen->state, Advanced);
    // There is one end and one next, both from the screen line: the task line skips the delay but
    // still waits to be advanced.
    EXPECT_THAT(events, ElementsAre("shown", "shown", "end", "next"));
}

TEST_F(LineSyncTokenTest, OnlyTheAutoHandlerAdvancesARipeLineWithoutAClick) {
    const auto token = LineSyncToken::CreateDefault(line, next);
    token->TextShown();
    RunSeconds(1);
    // The manual handler has to go first, since Advanced is final and would hide what it does.
    for (const bool autoMode : {false, true}) {
        ILineAdvanceHandler::Create(autoMode)->Handle(token.get(), [] { return true; });
        EXPECT_EQ(token->state == Advanced, autoMode);
    }
}

TEST_F(LineSyncTokenTest, AChoiceIsAnnouncedBeforeTheRunnerHearsOfIt) {
    const auto options = DialogOption::GeneOptions({{3, {"gin", "Gin"}, false}, {4, {"tea", "Tea"}}}, choose);
    options[0].Select();
    options[1].Select();
    EXPECT_EQ(log.Take("Gin 不可用"), 1);
    // The refused option leaves no event at all. The runner gets the option's id, 4, and not its
    // position in the list.
    EXPECT_THAT(events, ElementsAre("chose tea", "option 4"));
}

TEST_F(LineSyncTokenTest, TheOneTimeWrappersWarnTheSecondTime) {
    auto options = QuindleOption::GeneOptions({{3, {"gin", "Gin"}, false}, {4, {"tea", "Tea"}}}, choose);
    auto step = QuindleContinueStep::GeneContinueStep(next);
    options[0].SelectOption();
    for (int time = 0; time < 2; ++time) {
        options[1].SelectOption();
        step.ContinueTalk();
    }
    // Index is the position in the list, 1, while the callback above received the id, 4.
    EXPECT_EQ(options[1].Index(), 1);
    EXPECT_THAT(events, ElementsAre("option 4", "next"));
    EXPECT_THAT(log.TakeProblems(),
                ElementsAre("选项 Gin 不可用", "选项 Tea 已经执行过了", "对话已经继续，请勿重复触发"));
}

} // namespace
} // namespace Orvane
