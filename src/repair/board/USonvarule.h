// On the module "UF": the unit itself (its picture and socket), and the cover and colour part on that picture. The
// story takes each out and puts it back, and a save remembers which are out.
#pragma once

#include "framework/Basics.h"
#include "framework/data/IData.h"

#include <memory>

namespace Orvane {

struct UFData final : Framework::IData {
    Routine Load() override;

    bool isUFCoverRemoved = false;
    bool isUFRemoved = false;
    bool isColorRemoved = false;
    Signal<const UFData&> LoadEvent;

    REFLECT(UFData, (), isUFCoverRemoved, isUFRemoved, isColorRemoved);
};

class USonvarule : public Component {
public:
    void InstallUSonvarule() { SetUnitInstalled(true); }
    void RemoveUSonvarule() { SetUnitInstalled(false); }
    void InstallUFCover() { SetCoverInstalled(true); }
    void RemoveUFCover() { SetCoverInstalled(false); }
    void InstallUFColor() { SetColorInstalled(true); }
    void RemoveUFColor() { SetColorInstalled(false); }
    /// Shows what the record holds.
    void UFinit();

private:
    void OnWake() override;
    void OnStart() override { UFinit(); }

    void SetUnitInstalled(bool installed);
    void SetCoverInstalled(bool installed);
    void SetColorInstalled(bool installed);

    Ref<SceneObject> _cover;
    Ref<SceneObject> _picture;
    Ref<SceneObject> _socket;
    Ref<SceneObject> _color;
    std::shared_ptr<UFData> _data = std::make_shared<UFData>();

    REFLECT(USonvarule, (), InstallUSonvarule, RemoveUSonvarule, InstallUFCover, RemoveUFCover, InstallUFColor,
            RemoveUFColor);
};

} // namespace Orvane
