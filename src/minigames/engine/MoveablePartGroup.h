// The gears inside the engine, which are only for show: they turn for ever, and faster as the engine does.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"

#include <vector>

namespace Orvane {

struct EngineGear {
    void Rotate(float initSpeed);
    void SetSpeedScale(float speedScale) const { _rotateTween.SetTimeScale(speedScale); }

    Ref<SceneObject> gear;
    float speedRadio = 0; ///< Times the engine's `gearSpeed`; negative is clockwise.

private:
    Engine::Tween _rotateTween;

    REFLECT(EngineGear, (), gear, speedRadio);
};

class MoveablePartGroup : public Component {
public:
    void OnSpeedUpdate(float originSpeed, float speedScale);

    std::vector<EngineGear> engineGears;

private:
    void OnStart() override;

    REFLECT(MoveablePartGroup, (), engineGears);
};

} // namespace Orvane
