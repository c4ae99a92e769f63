// The patient's staged scenes in the repair room: the opening, break and bubble timelines, the dream picture, the
// three cameras of these scenes and the dream's speech-bubble slots. The timelines and the picture belong to the
// scene; this only plays them. It is filed in the repair registry.
#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Basics.h"

namespace Orvane {

class BubbleSlotGroup;

class OpenSystem : public Component {
public:
    /// These wait while their timeline plays.
    Routine PlayOpenTimeline() { return PlayAndWait(openPlayable); }
    Routine PlayBreakTimeline() { return PlayAndWait(breakPlayable); }
    Routine PlayBubbleTimeline() { return PlayAndWait(bubblePlayable); }
    void PlayOpenTimelineNoWait() { openPlayable->Play(); }
    void PlayBreakTimelineNoWait() { breakPlayable->Play(); }
    void PlayBubbleTimelineNoWait() { bubblePlayable->Play(); }
    /// Resumes the bubble timeline and waits while it plays, only if it is paused.
    Routine ResumeBubbleTimeline();
    /// Each timeline that plays.
    void PauseTimeline();
    /// Returns at once.
    void DreamFadeIn(float time, float targetAlpha);
    void DreamDisappear();
    /// Starts the node "Cut_End", for a scene or a timeline to call.
    void FinishCut();

    Ref<Engine::TimelinePlayer> openPlayable;
    Ref<Engine::TimelinePlayer> breakPlayable;
    Ref<Engine::TimelinePlayer> bubblePlayable;
    Ref<Engine::SpriteRenderer> dreamSprite;
    Ref<BubbleSlotGroup> bubbleSlotGroup;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Ends in the first frame in which the timeline no longer plays, that one included.
    static Routine WaitWhilePlaying(Ref<Engine::TimelinePlayer> timeline);
    static Routine PlayAndWait(Ref<Engine::TimelinePlayer> timeline);

    REFLECT(OpenSystem, (), openPlayable, breakPlayable, bubblePlayable, dreamSprite, bubbleSlotGroup, FinishCut);
};

} // namespace Orvane
