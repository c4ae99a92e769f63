// The fixture of the stage's tests: the running game, a scene to look at, and the dialogue's commands without a script.
#pragma once

#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/script/CommandTable.h"
#include "framework/Basics.h"
#include "support/game/GameTest.h"

namespace Testing {

class StageTest : public GameTest {
protected:
    StageTest() {
        // The title gets an empty scene, so the real "ClinicOut" goes by another name here.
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

    /// Runs a command such as "fade_in_actor Pell 2". The handle runs for as long as the dialogue would wait.
    Engine::RoutineHandle Do(std::string_view command) {
        const auto [name, rest] = Engine::SplitOnce(command, ' ');
        std::vector<std::string> words;
        if (!rest.empty())
            for (const std::string_view word : Engine::Split(rest, ' '))
                words.emplace_back(word);
        const auto& table = Engine::Service<Engine::Script::CommandTable>();
        return Engine::Routines::Start(_dialogue, table.Run(std::string(name), words));
    }

    /// Runs the command to its end, and gives the seconds that it took.
    double SecondsOf(std::string_view command) {
        const double start = Engine::Time::UnscaledNow();
        const Engine::RoutineHandle running = Do(command);
        EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); })) << command;
        return Engine::Time::UnscaledNow() - start;
    }

    static Engine::SceneObject& Named(std::string_view name) {
        return *Engine::Scenes::Find(name, Engine::Inactive::Include);
    }
    static Engine::SpriteRenderer& LookOf(std::string_view name) { return *Named(name).Get<Engine::SpriteRenderer>(); }

private:
    Engine::Ref<Engine::Scene> _scene;
    Engine::Tracked _dialogue;
};

} // namespace Testing
