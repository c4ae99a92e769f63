/*
 * Shows or hides the unit, its cover and its colour part, and keeps a flag for each in a record
 * registered with the storage. A load emits an event that brings the scene into line with the
 * flags, as the start does.
 */
#include "repair/board/USonvarule.h"

#include "game/storage/StorageSystem.h"
#include "repair/board/BodyModule.h"
#include "repair/board/RemovablePart.h"

namespace Orvane {

using FixSystem::BodyModule;

Routine UFData::Load() {
    LoadEvent.Emit(*this);
    co_return;
}

void USonvarule::OnWake() {
    StorageSystem::Instance()->RegisterData(_data);
    _data->LoadEvent.Connect(*this, [this](const UFData&) { UFinit(); });
    _picture = Object().Find(BodyModule::kPictureObjName);
    _socket = Object().Find(BodyModule::kSocketObjName);
    // Cover and colour part are looked up beneath the picture, so that must be found first.
    _cover = _picture->Find("Cover");
    _color = _picture->Find("Color");
}

// Sets each part's own state outright. SetPartShown would skip hiding a cover whose picture is
// hidden already.
void USonvarule::UFinit() {
    _picture->SetActive(!_data->isUFRemoved);
    _socket->SetActive(!_data->isUFRemoved);
    _cover->SetActive(!_data->isUFCoverRemoved);
    _color->SetActive(!_data->isColorRemoved);

    // No save holds the module's own flag, and the plug must not go into a socket that is not there.
    if (const auto module = Object().Get<BodyModule>(); module && _data->isUFRemoved)
        module->SetSocketAvailable(false);
}

// The socket follows only if the picture was really switched; the flag is written either way.
void USonvarule::SetUnitInstalled(bool installed) {
    if (SetPartShown(_picture, installed))
        _socket->SetActive(installed);
    _data->isUFRemoved = !installed;
}

void USonvarule::SetCoverInstalled(bool installed) {
    SetPartShown(_cover, installed);
    _data->isUFCoverRemoved = !installed;
}

void USonvarule::SetColorInstalled(bool installed) {
    SetPartShown(_color, installed);
    _data->isColorRemoved = !installed;
}

} // namespace Orvane
