// The fixture of the stage's tests: the running game, and a scene to look at.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/Basics.h"
#include "support/game/GameTest.h"

namespace Testing {

class StageTest : public GameTest {
protected:
    StageTest() {
        // The street under a name of its own, so that it is never taken for the title's bare scene of the same name.
        std::filesystem::copy_file(content.Path() / "Scenes/ClinicOut.scene.json",
                                   content.Path() / "Scenes/Street.scene.json");
        Play(kEmptyScene, "node Start\n    stop\nnode Center\n    stop\n");
    }

    /// In place of the one that this loaded before.
    void Load(std::string_view scene) {
        Engine::Scenes::Unload(_scene);
        _scene = Engine::Scenes::Load(scene, Engine::LoadMode::Additive);
    }

    void LoadObjects(const std::string& objects) {
        content.Write("Scenes/Set.scene.json", R"({"objects": [)" + objects + "]}");
        Load("Set");
    }

    static Engine::SpriteRenderer& LookOf(std::string_view name) { return *Named(name).Get<Engine::SpriteRenderer>(); }

private:
    Engine::Ref<Engine::Scene> _scene;
};

} // namespace Testing
