/*
 * Loads sprites by address, at once or with a callback, and checks what comes back when the asset
 * or its owner is missing. A failed load gives null and a log message instead of an exception. The
 * last test covers the path helper, which needs no engine.
 */
#include "presentation/resources/ResourceKit.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Orvane::Framework::ResourceKit {
namespace {

using Engine::Sprite;
using ResourceKitTest = Testing::EngineTest;

TEST_F(ResourceKitTest, AMissingAddressIsLoggedEachTime) {
    // The name in brackets picks one sprite out of the sheet.
    EXPECT_EQ(LoadAssetSync<Sprite>("Art/Effects/Shards[Nut]")->name, "Nut");
    EXPECT_EQ(LoadAssetSync<Sprite>("Art/Effects/Shards[Bolt]"), nullptr);
    // Repeated on purpose: a failure that was remembered silently would leave one message instead
    // of two.
    EXPECT_EQ(LoadAssetSync<Sprite>("Art/Effects/Shards[Bolt]"), nullptr);
    EXPECT_EQ(log.Take("资源Art/Effects/Shards[Bolt]不存在"), 2);
}

TEST_F(ResourceKitTest, TheCallbackComesLaterAndOnlyWithAnAssetAndAnOwner) {
    std::vector<std::string> names;
    const auto keep = [&](const std::shared_ptr<Sprite>& sprite) { names.push_back(sprite->name); };
    const Engine::Tracked owner;
    LoadAssetAsync<Sprite>(owner, "Art/Effects/Shards[Nut]", keep);
    LoadAssetAsync<Sprite>(owner, "Nowhere", keep);
    // This owner is a temporary and is gone at the end of the statement, so its callback must not
    // run.
    LoadAssetAsync<Sprite>(Engine::Tracked(), "Art/Effects/Shards[Brass]", keep);
    EXPECT_TRUE(names.empty());
    RunFrames();
    EXPECT_THAT(names, testing::ElementsAre("Nut"));
    EXPECT_EQ(log.Take("资源Nowhere不存在"), 1);
}

TEST_F(ResourceKitTest, ASpriteIsFoundByNameInASheetOrAFolder) {
    // The first path names the sheet itself; the second names just the folder in which the sheet
    // lies.
    for (const char* found : {"Art/Effects/Shards/Nut", "Art/Effects/Nut", "Art/Effects/GlassImpact"})
        EXPECT_NE(LoadSpriteFromPsd(found), nullptr) << found;
    for (const char* missing : {"Art/Effects/Bolt", "Shaders/Nut", "Nowhere/Nut", "Nut"})
        EXPECT_EQ(LoadSpriteFromPsd(missing), nullptr) << missing;
}

TEST(ResourcePathTest, IsWhatFollowsTheFirstResourcesFolder) {
    EXPECT_EQ(GetResourcePath("a/Resources/b/Resources/c"), "b/Resources/c");
    // The folder name is matched with its case, and a path without it is returned unchanged.
    EXPECT_EQ(GetResourcePath("a/resources/b"), "a/resources/b");
}

} // namespace
} // namespace Orvane::Framework::ResourceKit
