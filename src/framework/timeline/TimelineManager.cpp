#include "framework/timeline/TimelineManager.h"

#include "engine/scene/Scenes.h"
#include "framework/events/EnumEventSystem.h"

namespace Orvane {

using Engine::TimelinePlayer;

void TimelineManager::OnSingletonInit() {
    Engine::Scenes::KeepAcrossLoads(Object());
    for (const Ref<TimelinePlayer>& director : Object().GetAllInChildren<TimelinePlayer>()) {
        if (director->timeline)
            RegisterDirector(director->timeline->name, director);
    }
    Framework::EnumEventSystem::Global().Register(GameLoopEnum::GameQuit, this, &TimelineManager::RewindAll);
}

/// The players outlive every scene, so one that was left playing would be seen and heard at the title.
void TimelineManager::RewindAll() {
    for (const auto& [name, director] : _directors) {
        if (director) {
            director->Stop();
            director->Evaluate();
        }
    }
}

void TimelineManager::RegisterDirector(const std::string& name, Ref<TimelinePlayer> director) {
    if (_directors.try_emplace(name, director).second)
        Log::Info("Timeline " + name + " registered.");
}

Routine TimelineManager::PlayTimeline(std::string name) {
    const Ref<TimelinePlayer> director = Find(name);
    if (!director)
        co_return;
    director->Play();
    Log::Info("Timeline " + name + " playing.");

    const Engine::Tracked thisPlay;
    bool hasEnded = !director->IsPlaying(); // A player that is switched off does not start, and so would never stop.
    director->stopped.Connect(thisPlay, [&hasEnded] { hasEnded = true; });
    co_await Until([&] { return hasEnded || !director; });

    Log::Info("Timeline " + name + " finished.");
    if (director) {
        director->Stop();
        StartRoutine(ResetLater(name));
    }
}

Routine TimelineManager::ResetLater(std::string name) {
    constexpr double kResetDelay = 2;
    co_await Seconds(kResetDelay);
    // A play that has begun meanwhile would start over. It brings a reset of its own.
    if (const Ref<TimelinePlayer> director = _directors.at(name);
        director && !director->IsPlaying() && !director->IsPaused())
        ResetDirectorTime(name);
}

void TimelineManager::ResetDirectorTime(const std::string& name) {
    if (const Ref<TimelinePlayer> director = Find(name)) {
        director->SetTime(0);
        director->Evaluate();
        Log::Info("Timeline " + name + " time reset.");
    }
}

void TimelineManager::PauseTimeline(const std::string& name) {
    if (const Ref<TimelinePlayer> director = Find(name)) {
        director->Pause();
        Log::Info("Timeline " + name + " paused.");
    }
}

Ref<TimelinePlayer> TimelineManager::Find(const std::string& name) const {
    if (const auto found = _directors.find(name); found != _directors.end() && found->second)
        return found->second;
    Log::Error("No director is registered for the timeline " + name);
    return {};
}

} // namespace Orvane
