#include "game/dialogue/LineRunner.h"

#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/DialogController.h"
#include "game/dialogue/LineAdvanceInput.h"
#include "game/dialogue/QuindleUtil.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

/// A line marked `auto_next` asks the player to do something, such as drag a part: it waits for no press, so that the
/// dialogue lets go of the parts as soon as the line is shown, and its bubble stays up while the player does it.
auto TokenFactoryFor(DialogViewType type, const Engine::Script::Line& line) {
    if (type == DialogViewType::Screen || Utility::QuindleUtil::IsAutoSkipLine(line))
        return &LineSyncToken::CreateAuto;
    return type == DialogViewType::Task ? &LineSyncToken::CreateImmediate : &LineSyncToken::CreateDefault;
}

} // namespace

void LineRunner::RunLine(const Engine::Script::Line& line, std::function<void()> continuation) {
    const DialogViewType type = Utility::QuindleUtil::GetCharacterVo(line).dialogViewType;
    const std::shared_ptr<LineSyncToken> token = TokenFactoryFor(type, line)(line, std::move(continuation));

    // Before the view runs: it may advance the line at once, and a later token must not be overwritten by this one.
    DialogController::Instance()->lineSyncToken = token;
    advanceInput->RunLine(token);

    if (const Ref<ILineView> view = ViewFor(type)) {
        view->RunLine(token);
    } else {
        Log::Warning(fmt::format("未注册的视图类型: {}", Engine::EnumName(type)));
        token->ForceAdvance();
    }
}

void LineRunner::RegisterView(DialogViewType type, Ref<ILineView> view) {
    if (_screenViewDict[type])
        throw std::logic_error(fmt::format("The view type {} has a view already", Engine::EnumName(type)));
    _screenViewDict[type] = view;
}

Ref<ILineView> LineRunner::ViewFor(DialogViewType type) {
    if (type == DialogViewType::Screen || type == DialogViewType::Task)
        return _screenViewDict[type];
    return bubbleGroup;
}

} // namespace Orvane
