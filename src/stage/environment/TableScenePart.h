// A scene part that takes its look from a table whose rows each name a `time` and a `weather`. After a change it
// applies the first row that fits both, else the first that fits what has changed, else none.
#pragma once

#include "stage/environment/AbsScenePart.h"

namespace Orvane {

template <class Row>
class TableScenePart : public AbsScenePart {
public:
    void Init(TimesOfDay time, Weather weather) override {
        curWeather = weather;
        OnTimeChange(time);
    }

    void OnTimeChange(TimesOfDay time) final {
        curTime = time;
        ApplyBestRow(&Row::time, time);
    }

    void OnWeatherChange(Weather weather) final {
        curWeather = weather;
        ApplyBestRow(&Row::weather, weather);
    }

private:
    virtual const std::vector<Row>& Rows() const = 0;
    virtual void Apply(const Row& row) = 0;

    template <class Value>
    void ApplyBestRow(Value Row::* changed, Value value) {
        const std::vector<Row>& rows = Rows();
        auto best = std::ranges::find_if(
            rows, [&](const Row& row) { return row.time == curTime && row.weather == curWeather; });
        if (best == rows.end())
            best = std::ranges::find(rows, value, changed);
        if (best != rows.end())
            Apply(*best);
    }
};

} // namespace Orvane
