// Switches its own object on and off by the time of day and the weather.
#pragma once

#include "stage/environment/TableScenePart.h"

namespace Orvane {

struct ActivePartAsset {
    TimesOfDay time = TimesOfDay::Day;
    Weather weather = Weather::Sunny;
    bool active = false;

    REFLECT(ActivePartAsset, (), time, weather, active);
};

class ActiveScenePart final : public TableScenePart<ActivePartAsset> {
public:
    std::vector<ActivePartAsset> activePartAssets;

private:
    const std::vector<ActivePartAsset>& Rows() const override { return activePartAssets; }
    void Apply(const ActivePartAsset& row) override { Object().SetActive(row.active); }

    REFLECT(ActiveScenePart, (), activePartAssets);
};

} // namespace Orvane
