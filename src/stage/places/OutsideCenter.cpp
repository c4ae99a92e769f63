/*
 * Hands the bubbles' places to the BubbleGroup on waking, and plays the timeline with or without a
 * wait for its end.
 */
#include "stage/places/OutsideCenter.h"

#include "engine/animation/TimelinePlayer.h"
#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/BubbleSlotGroup.h"

namespace Orvane {

void OutsideCenter::OnSingletonInit() {
    BubbleGroup::Instance()->LoadBubbles(bubbleSlotGroup->CollectData());
}

Routine OutsideCenter::PlayTimelineRoutine() {
    director->Play();
    // Play has to come first, or the wait would find nothing playing and end at once.
    co_await Until([this] { return !director->IsPlaying(); });
}

void OutsideCenter::PlayTimeline(const std::string& /*timelinePath*/) {
    StartRoutine(PlayTimelineRoutine());
}

void OutsideCenter::PlayTimelineAsync(const std::string& /*timelinePath*/) const {
    director->Play();
}

} // namespace Orvane
