// The time of day and the weather of a scene. It passes both on to the scene parts on and below its object, and keeps
// them in every save.
#pragma once

#include "framework/data/IData.h"
#include "framework/singleton/Singleton.h"
#include "stage/environment/AbsScenePart.h"

namespace Orvane {

struct EnvironmentData final : Framework::IData {
    Routine Load() override;

    bool isInit = false; ///< Not saved: a restored record is always initialised again.
    TimesOfDay curTime = TimesOfDay::Day;
    Weather curWeather = Weather::Sunny;
    Signal<> OnLoad;

    static void Annotate(Engine::TypeInfo& type) { type.Field("isInit").Annotate(Engine::NotWritten{}); }
    REFLECT(EnvironmentData, (), isInit, curTime, curWeather);
};

class EnvironmentManager final : public Kit::Singleton<EnvironmentManager> {
public:
    /// Finds the parts and gives them their first look. Once that is done, it only logs so.
    void InitEnvironment(TimesOfDay timeOfDay, Weather weather);
    void SetTimeOfDay(TimesOfDay timeOfDay);
    void SetWeather(Weather weather);

    void OnSingletonInit() override;
    void OnSingletonDestroy() override;

    bool initOnAwake = true;
    TimesOfDay defaultTime = TimesOfDay::Day;
    Weather defaultWeather = Weather::Sunny;

private:
    void ForEachPart(const std::function<void(AbsScenePart&)>& tell) const;

    std::vector<Ref<AbsScenePart>> _absSceneParts;
    const std::shared_ptr<EnvironmentData> _environmentData = std::make_shared<EnvironmentData>();

    REFLECT(EnvironmentManager, (), initOnAwake, defaultTime, defaultWeather);
};

} // namespace Orvane
