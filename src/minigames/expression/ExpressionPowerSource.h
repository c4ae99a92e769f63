// The plug groups of the expression view, each a plug on its cable from the group's child "CableRoot". The groups
// belong to the scene.
#pragma once

#include "framework/Basics.h"

#include <vector>

namespace Orvane {

class ExpressionPowerSource : public Component {
public:
    /// Takes every plug out of its socket and sends it home.
    void Reset();

    std::vector<Ref<SceneObject>> plugGroups;

private:
    void OnStart() override;

    REFLECT(ExpressionPowerSource, (), plugGroups, Reset);
};

} // namespace Orvane
