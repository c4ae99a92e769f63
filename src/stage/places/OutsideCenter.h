// Runs a place out of doors: puts its speech bubbles in place and plays its timeline. The bubbles' places are read when
// it wakes, so the scene's camera must come before it in the file.
#pragma once

#include "framework/singleton/Singleton.h"

namespace Engine {
class TimelinePlayer;
}

namespace Orvane {

class BubbleSlotGroup;

class OutsideCenter final : public Kit::Singleton<OutsideCenter> {
public:
    /// Ends when the timeline has finished, been stopped or been paused.
    Routine PlayTimelineRoutine();
    // A scene has one timeline, so these ignore the path.
    void PlayTimeline(const std::string& timelinePath);
    void PlayTimelineAsync(const std::string& timelinePath) const;

    void OnSingletonInit() override;

    Ref<BubbleSlotGroup> bubbleSlotGroup;
    Ref<Engine::TimelinePlayer> director;

    REFLECT(OutsideCenter, (), bubbleSlotGroup, director);
};

} // namespace Orvane
