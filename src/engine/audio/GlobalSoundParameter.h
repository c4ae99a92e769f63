// Holds a global sound parameter at a value for as long as it is enabled, so that a place can tell every sound where
// it is: a room among the town's streets, say. Disabled or gone, it sets the parameter to `valueWhenGone`.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class GlobalSoundParameter : public Component {
public:
    std::string parameter;
    float value = 1;
    float valueWhenGone = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(GlobalSoundParameter, (), parameter, value, valueWhenGone);
};

} // namespace Engine
