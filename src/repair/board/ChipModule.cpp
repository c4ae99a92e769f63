/*
 * Keeps one removal flag in a record registered with the storage; loading it emits an event that
 * shows or hides the chip to match, while installing and removing change the scene and the flag
 * together.
 */
#include "repair/board/ChipModule.h"

#include "game/storage/StorageSystem.h"
#include "repair/board/RemovablePart.h"

namespace Orvane {

Routine ChipData::Load() {
    LoadEvent.Emit(*this);
    co_return;
}

void ChipModule::OnWake() {
    StorageSystem::Instance()->RegisterData(_data);
    _data->LoadEvent.Connect(*this, [this](const ChipData&) { Chipinit(); });
    _chip = Object().FindDescendant("Chip");
}

void ChipModule::InstallChipModule() {
    SetPartShown(_chip, true);
    _data->isChipRemoved = false;
}

void ChipModule::RemoveChipModule() {
    SetPartShown(_chip, false);
    _data->isChipRemoved = true;
}

void ChipModule::Chipinit() {
    if (_chip)
        _chip->SetActive(!_data->isChipRemoved);
}

} // namespace Orvane
