// Stands alone in the boot scene, and replaces that with the persistent scene.
#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Basics.h"

namespace Orvane {

class InitialLoad final : public Component {
public:
    std::string persistentScene;

    REFLECT(InitialLoad, (), persistentScene);

private:
    void OnStart() override { Engine::Scenes::Load(persistentScene, Engine::LoadMode::Single); }
};

} // namespace Orvane
