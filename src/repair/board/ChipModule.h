// On the module "Color": its child "Chip", which the story takes out and puts back. A save remembers which.
#pragma once

#include "framework/Basics.h"
#include "framework/data/IData.h"

#include <memory>

namespace Orvane {

struct ChipData final : Framework::IData {
    Routine Load() override;

    bool isChipRemoved = false;
    Signal<const ChipData&> LoadEvent;

    REFLECT(ChipData, (), isChipRemoved);
};

class ChipModule : public Component {
public:
    void InstallChipModule();
    void RemoveChipModule();
    /// Shows what the record holds.
    void Chipinit();

private:
    void OnWake() override;
    void OnStart() override { Chipinit(); }

    Ref<SceneObject> _chip;
    std::shared_ptr<ChipData> _data = std::make_shared<ChipData>();

    REFLECT(ChipModule, (), InstallChipModule, RemoveChipModule);
};

} // namespace Orvane
