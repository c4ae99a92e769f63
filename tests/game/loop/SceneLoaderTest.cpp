/*
 * Sends requests to the scene loader and checks what is left after success, failure and
 * interruption. The constructor boots to the title and listens for SceneLoad only then, so trace
 * holds nothing of the title's own load. Scene names and "done" go into that one string, which
 * shows both which loads succeeded and that the announcement precedes the callback. Recorded shows
 * what a save would find.
 */
#include "game/loop/SceneLoader.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EnumEventSystem.h"
#include "game/RepairRegistry.h"
#include "game/panels/InfoPanel.h"
#include "game/panels/UIManager.h"
#include "support/game/GameTest.h"

namespace Orvane {
namespace {

class SceneLoaderTest : public Testing::GameTest {
protected:
    SceneLoaderTest() {
        content.Write("Scenes/Shed.scene.json", R"({"objects": [{"name": "Rake"}]})");
        // The misspelt key is deliberate: the file exists, but the scene cannot be built from it.
        content.Write("Scenes/Ruin.scene.json", R"({"objects": [{"nmae": "Wall"}]})");
        UseBareTitle();
        Boot();
        loader = SceneLoader::Instance();
        Framework::EnumEventSystem::Global().Register(EventEnum::SceneLoad, loader,
                                                      [this](const std::string& scene) { trace += scene + " "; });
    }

    void Request(const std::string& scene) {
        loader->LoadScene(scene, [this] { trace += "done "; });
    }
    static std::string Recorded() {
        // The "?" tells a value that was never stored from an empty one, which means that no scene
        // is loaded.
        return Storage().TryGetValue<std::string>("$data.SceneData.sceneName").value_or("?");
    }
    static bool IsIndicatorShown() { return UIManager::Instance()->GetPanel<UI::InfoPanel>()->loading->IsActiveSelf(); }

    Ref<SceneLoader> loader;
    std::string trace;
};

TEST_F(SceneLoaderTest, ALoadLetsGoOfTheOldSceneAndDropsARequestMadeMeanwhile) {
    const Engine::Tween tween = Engine::Tweens::After(*loader, 60, [] {});
    FixSystem::SystemDic().Register(loader.Get());
    Request("Shed");
    // Comes while Shed is still loading and is dropped, not queued: neither its name nor a second
    // "done" reaches the trace.
    Request(kEmptyScene);
    EXPECT_TRUE(IsIndicatorShown());
    RunFrames(10);

    EXPECT_EQ(trace, "Shed done ");
    EXPECT_EQ(Recorded(), "Shed");
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(FixSystem::SystemDic().Get<SceneLoader>());
    EXPECT_FALSE(IsIndicatorShown());

    loader->StartRoutine(loader->UnloadSceneAsync());
    RunFrames(10);
    EXPECT_FALSE(Engine::Scenes::Find("Rake"));
    EXPECT_EQ(Recorded(), "");
}

TEST_F(SceneLoaderTest, ASceneThatFailsIsNeitherAnnouncedNorRecorded) {
    // Nowhere has no file and fails before the old scene is given up, so ClinicOut stays recorded.
    // Ruin fails later, when the old scene has already gone, and the record is empty.
    for (const auto& [scene, recorded] : {std::pair{"Nowhere", "ClinicOut"}, {"Ruin", ""}}) {
        Request(scene);
        RunFrames(10);
        EXPECT_EQ(log.Take(scene), 1);
        EXPECT_EQ(Recorded(), recorded);
        EXPECT_FALSE(IsIndicatorShown());
    }
    // A failure must not leave the loader busy, or this request would be dropped.
    Request("Shed");
    RunFrames(10);
    EXPECT_EQ(trace, "Shed done ");
}

TEST_F(SceneLoaderTest, ALoadThatIsStoppedHalfWayLeavesTheLoaderIdleAndTruthful) {
    // Stopped before a frame has run, the load has already let go of the old scene and nothing is
    // recorded. One frame later Shed is in and recorded, though the routine has not finished.
    for (const auto& [frames, recorded] : {std::pair{0, ""}, {1, "Shed"}}) {
        const RoutineHandle load = loader->StartRoutine(loader->LoadSceneAsync("Shed"));
        RunFrames(frames);
        load.Stop();
        EXPECT_FALSE(loader->IsLoading());
        EXPECT_FALSE(IsIndicatorShown());
        EXPECT_EQ(Recorded(), recorded);
    }
}

} // namespace
} // namespace Orvane
