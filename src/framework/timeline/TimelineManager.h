// Plays the timeline players below its object by the names of their timelines. The first manager to wake stays for the
// rest of the run, with those players; a later one removes its own object.
#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "framework/singleton/Singleton.h"

#include <map>

namespace Orvane {

class TimelineManager final : public Kit::Singleton<TimelineManager> {
public:
    /// Ends when the timeline has stopped; two seconds later it is put back to its first frame.
    /// An unknown name is an error in the log, here and below.
    Routine PlayTimeline(std::string name);
    void ResetDirectorTime(const std::string& name);
    void PauseTimeline(const std::string& name);
    /// The first player of a name keeps it.
    void RegisterDirector(const std::string& name, Ref<Engine::TimelinePlayer> director);

    void OnSingletonInit() override;

private:
    Ref<Engine::TimelinePlayer> Find(const std::string& name) const;
    Routine ResetLater(std::string name);
    void RewindAll();

    std::map<std::string, Ref<Engine::TimelinePlayer>> _directors;
};

} // namespace Orvane
