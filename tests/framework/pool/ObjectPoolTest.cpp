/*
 * Loads a scene whose pool holds one Spark under the tag spark, then takes objects out and gives
 * them back. Idle objects are reused in the order of their return, and the pool grows when none is
 * idle. Unknown tags and foreign objects lead to log entries only.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/scene/Scenes.h"
#include "framework/FrameworkTypes.h"
#include "support/EngineTest.h"

namespace Orvane::Utility {
namespace {

class ObjectPoolTest : public Testing::EngineTest {
protected:
    ObjectPoolTest() {
        // Has to come before the load, because the scene names its component by text.
        RegisterFrameworkTypes();
        content.Write("Templates/Spark.template.json", "{}");
        content.Write("Scenes/Pool.scene.json", R"({"objects": [{"name": "Pool", "components": {
            "ObjectPool": {"poolItems": [{"tag": "spark", "objectTemplate": "Spark", "size": 1}]}}}]})");
        Engine::Scenes::Load("Pool", Engine::LoadMode::Single);
        pool = Engine::Scenes::Get<ObjectPool>();
    }

    Ref<ObjectPool> pool;
};

TEST_F(ObjectPoolTest, GrowsOnDemandAndHandsOutTheLongestIdle) {
    const Ref<SceneObject> first = pool->GetFromPool("spark");
    const Ref<SceneObject> second = pool->GetFromPool("spark");
    // Because of the delay, first is still active below and goes back after second, although it
    // was returned first.
    pool->ReturnToPool(first, 0.5f);
    pool->ReturnToPool(second);
    EXPECT_TRUE(first->IsActive());
    RunSeconds(0.6);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(pool->GetPoolSize("spark"), 2);

    // Second has been idle for longer, so it is the one handed out.
    EXPECT_EQ(pool->GetFromPool("spark", {1, 2, 0}, 30), second);
    EXPECT_EQ(second->Transform().Position(), Vec3(1, 2, 0));
    // Clearing destroys the idle first, which is checked a frame later, and leaves second, which
    // is in use.
    pool->ClearAllPools();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->IsActive());
}

TEST_F(ObjectPoolTest, StrangersAreWarnedAboutAndLeftAlone) {
    SceneObject& stranger = SceneObject::Create("Stranger");
    pool->ReturnToPool(stranger);
    EXPECT_TRUE(stranger.IsActive());
    EXPECT_FALSE(pool->GetFromPool("smoke"));
    pool->PreloadObjects("smoke", 1);
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("对象没有PooledObject组件，无法返回池中",
                                                         "对象池中不存在标签: smoke", "预制体字典中不存在标签: smoke"));
}

} // namespace
} // namespace Orvane::Utility
