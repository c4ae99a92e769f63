// A place to look from. It draws nothing: a CameraBrain moves the real camera to the enabled virtual camera of the
// highest priority, or among equals to the one enabled last.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class VirtualCamera : public Component {
public:
    int priority = 0;
    float orthographicSize = 5; ///< Of its lens: half the height of the view, in units.

protected:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(VirtualCamera, (), priority, orthographicSize);
};

} // namespace Engine
