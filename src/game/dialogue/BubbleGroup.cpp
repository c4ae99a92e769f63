/*
 * Shows one spoken line at a time, in the bubble that matches the speaker or else in the centre
 * bubble. RunLine wires the line's token to that bubble and hides the others. When the token
 * advances, a short timer hides the dialogue unless another RunLine stops it first. _unreadLine
 * remembers the line until then, so that LoadBubbles can show it again in a new set of bubbles.
 */
#include "game/dialogue/BubbleGroup.h"

#include "engine/text/Text.h"
#include "framework/utility/CommonUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/dialogue/Bubble.h"
#include "game/dialogue/CenterBubble.h"

#include <fmt/format.h>

namespace Orvane {

void BubbleGroup::LoadBubbles(const BubbleSlotGroupData& groupData) {
    // The map is emptied before the first Dispose, so code that a disposal runs finds no old
    // bubble in it.
    for (const auto& [role, bubbles] : std::exchange(_bubbleDict, {})) {
        for (const Ref<Bubble>& bubble : bubbles)
            bubble->Dispose();
    }
    for (const BubbleSlotData& slot : groupData.bubbleSlots) {
        if (slot.bubbleStyle)
            _bubbleDict[slot.actorRole].push_back(_bubbleFactory.value().Create(slot));
        else
            Log::Error(fmt::format("The bubble slot {} {} has no style", Engine::EnumName(slot.actorRole), slot.idx));
    }
    // A Center line needs no second showing, because the centre bubble is not replaced here.
    if (_unreadLine && _unreadLine->lineInfo.character.role != ActorRole::Center)
        ShowAgain(_unreadLine->lineInfo);
}

/// Its token is not told: putting the old bubble away has already reported the line as shown.
void BubbleGroup::ShowAgain(const LineInfo& line) {
    IBubble& bubble = BubbleFor(line.character);
    bubble.ShowActorName(line.character);
    bubble.ShowLine(line.lineText);
    // The text was already under way or read in the old bubble, so it appears in full instead of
    // being typed again.
    bubble.SkipLine();
    HideAllBut(&bubble);
}

void BubbleGroup::RunLine(std::shared_ptr<LineSyncToken> syncToken) {
    // A timer left by the previous line would otherwise hide this one while it is being read.
    _autoHideToken.Stop();
    _unreadLine = syncToken.get();
    const LineInfo& line = syncToken->lineInfo;
    IBubble& bubble = BubbleFor(line.character);

    // The bubble may still report to the token of an earlier line. The new connection is made
    // before ShowLine, so that no report of this line is missed.
    bubble.OnLineShown().Clear();
    bubble.OnLineShown().Connect(*syncToken, &LineSyncToken::TextShown);
    syncToken->SkipTextAnima.Connect(*this, [shown = Ref(&bubble)] { shown->SkipLine(); });
    if (line.isAutoSkip)
        syncToken->OnAdvance.Connect(*this, [this] { _unreadLine = nullptr; }); // it stays until the next line
    else
        syncToken->OnAdvance.Connect(*this, &BubbleGroup::HideSoon);

    bubble.ShowActorName(line.character);
    bubble.ShowLine(line.lineText);
    syncToken->TextStart();
    HideAllBut(&bubble);
}

void BubbleGroup::HideDialog() {
    _unreadLine = nullptr;
    HideAllBut(nullptr);
}

float BubbleGroup::EstimateTextWidth(const std::string& text, float fontSize) const {
    widthEstimation->SetFontSize(fontSize);
    widthEstimation->SetText(text);
    return widthEstimation->PreferredWidth();
}

// The first bubble with the speaker's role and index wins. With no match the result is the centre
// bubble, so callers always get one to use.
IBubble& BubbleGroup::BubbleFor(const Kit::CharacterVo& speaker) {
    if (speaker.role == ActorRole::Center)
        return *centerBubble;
    for (const Ref<Bubble>& bubble : _bubbleDict[speaker.role]) {
        if (bubble->Idx() == speaker.bubbleIdx)
            return *bubble;
    }
    Log::Warning(fmt::format("{}的Role {}没有对应Bubble", speaker.GetActorName(), Engine::EnumName(speaker.role)));
    return *centerBubble;
}

// With a null argument no bubble matches, so all of them are hidden, the centre one included.
void BubbleGroup::HideAllBut(const IBubble* kept) {
    for (const auto& [role, bubbles] : _bubbleDict) {
        for (const Ref<Bubble>& bubble : bubbles) {
            if (bubble.Get() != kept)
                bubble->Hide();
        }
    }
    if (centerBubble.Get() != kept)
        centerBubble->Hide();
}

/// Not at once, so that a bubble does not blink between two lines of one speaker.
void BubbleGroup::HideSoon() {
    _unreadLine = nullptr;
    _autoHideToken.Stop();
    _autoHideToken = Utility::CommonUtil::Delay(*this, Utility::ConstRef::kAutoHideDelay, [this] { HideDialog(); });
}

} // namespace Orvane
