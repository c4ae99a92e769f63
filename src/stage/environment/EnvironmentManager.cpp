/*
 * Keeps the scene parts and the saved record in step: a change is told to the parts and then
 * written to the record. On waking it registers the record, listens for its loading and, if so
 * set, starts with the defaults. A load comes back through OnLoad into InitEnvironment with the
 * record's own values.
 */
#include "stage/environment/EnvironmentManager.h"

#include "game/storage/StorageSystem.h"

namespace Orvane {

Routine EnvironmentData::Load() {
    OnLoad.Emit();
    co_return;
}

void EnvironmentManager::OnSingletonInit() {
    StorageSystem::Instance()->RegisterData(_environmentData);
    _environmentData->OnLoad.Connect(
        *this, [this] { InitEnvironment(_environmentData->curTime, _environmentData->curWeather); });
    if (initOnAwake)
        InitEnvironment(defaultTime, defaultWeather);
}

void EnvironmentManager::OnSingletonDestroy() {
    if (const Ref<StorageSystem> storage = StorageSystem::Instance())
        storage->UnregisterData<EnvironmentData>();
    _environmentData->OnLoad.Disconnect(*this);
}

void EnvironmentManager::InitEnvironment(TimesOfDay timeOfDay, Weather weather) {
    if (_environmentData->isInit) {
        Log::Info("已经初始化过了");
        return;
    }
    // Inactive objects count too: an ActiveScenePart may have switched itself off, and must still
    // hear the change that switches it on again.
    _absSceneParts = Object().GetAllInChildren<AbsScenePart>(Engine::Inactive::Include);
    ForEachPart([&](AbsScenePart& part) { part.Init(timeOfDay, weather); });
    _environmentData->curTime = timeOfDay;
    _environmentData->curWeather = weather;
    _environmentData->isInit = true;
}

// Before InitEnvironment the list of parts is empty, so a change reaches only the record, where
// InitEnvironment then overwrites it.
void EnvironmentManager::SetTimeOfDay(TimesOfDay timeOfDay) {
    ForEachPart([&](AbsScenePart& part) { part.OnTimeChange(timeOfDay); });
    _environmentData->curTime = timeOfDay;
}

void EnvironmentManager::SetWeather(Weather weather) {
    ForEachPart([&](AbsScenePart& part) { part.OnWeatherChange(weather); });
    _environmentData->curWeather = weather;
}

/// A part may have left with a moving object since it was found.
void EnvironmentManager::ForEachPart(const std::function<void(AbsScenePart&)>& tell) const {
    for (const Ref<AbsScenePart>& part : _absSceneParts)
        if (part)
            tell(*part);
}

} // namespace Orvane
