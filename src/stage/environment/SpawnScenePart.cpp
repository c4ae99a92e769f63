/*
 * Gives the spawner's entries the asset addresses of the row that fits, matched by item name.
 */
#include "stage/environment/SpawnScenePart.h"

namespace Orvane {
namespace {

void ReplaceAddresses(MobileObjectData& entry, const std::vector<AddressArray>& replacements) {
    const auto found = std::ranges::find(replacements, entry.itemName, &AddressArray::itemName);
    // An entry that the row does not name keeps the addresses it has, even those of an earlier
    // row.
    if (found != replacements.end())
        entry.assetAddressArray = found->assetAddressArray;
}

} // namespace

void SpawnScenePart::Init(TimesOfDay time, Weather weather) {
    _spawner = Object().Get<Spawner>();
    // The row goes in before the spawner starts, so that it starts with fitting addresses.
    TableScenePart::Init(time, weather);
    _spawner->Init();
}

void SpawnScenePart::Apply(const SpawnerPartAsset& row) {
    for (MobileObjectData& entry : _spawner->mobileObjectDatas)
        ReplaceAddresses(entry, row.mobileAddressData);
    for (const Ref<AbsMobileObject>& mobile : Object().GetAllInChildren<AbsMobileObject>())
        ReplaceAddresses(mobile->mobileObjectData, row.mobileAddressData);
    if (_spawner->IsInitialised())
        _spawner->RebuildSelector();
}

} // namespace Orvane
