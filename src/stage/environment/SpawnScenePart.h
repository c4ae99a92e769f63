// Starts the spawner on its object, and changes which assets it sends by the time of day and the weather.
// Whatever is on its way keeps the look that it has.
#pragma once

#include "stage/environment/TableScenePart.h"
#include "stage/spawners/Spawner.h"

namespace Orvane {

/// The assets for the spawner's entries of that name.
struct AddressArray {
    std::string itemName;
    std::vector<std::string> assetAddressArray;

    REFLECT(AddressArray, (), itemName, assetAddressArray);
};

struct SpawnerPartAsset {
    TimesOfDay time = TimesOfDay::Day;
    Weather weather = Weather::Sunny;
    std::vector<AddressArray> mobileAddressData;

    REFLECT(SpawnerPartAsset, (), time, weather, mobileAddressData);
};

class SpawnScenePart final : public TableScenePart<SpawnerPartAsset> {
public:
    void Init(TimesOfDay time, Weather weather) override;

    std::vector<SpawnerPartAsset> spawnerPartAssets;

private:
    const std::vector<SpawnerPartAsset>& Rows() const override { return spawnerPartAssets; }
    void Apply(const SpawnerPartAsset& row) override;

    Ref<Spawner> _spawner;

    REFLECT(SpawnScenePart, (), spawnerPartAssets);
};

} // namespace Orvane
