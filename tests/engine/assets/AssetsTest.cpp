/*
 * Loads a small asset type by address and by folder, and checks sharing, the reports on faulty
 * files and the refusal of addresses that lead outside. Files are written into the test's content
 * folder first, and the log is then read for what was refused.
 */
#include "engine/assets/Assets.h"

#include "platform/Files.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Recipe {
    // The suffix and the default folder: "Cake" is found as Recipes/Cake.recipe.json, while
    // "Lunch/a" names its own folder.
    static constexpr AssetKind kAssetKind{".recipe.json", "Recipes"};
    int eggs = 0;
    std::shared_ptr<Recipe> side;
    REFLECT(Recipe, (), eggs, side);
};

using AssetsTest = Testing::EngineTest;

TEST_F(AssetsTest, AnAssetIsSharedWhileHeldAndFreedAfterwards) {
    content.Write("Recipes/Cake.recipe.json", R"({"eggs": 3})");
    auto cake = Assets::Load<Recipe>("Cake");
    EXPECT_EQ(cake->eggs, 3);
    EXPECT_EQ(Assets::Load<Recipe>("Cake"), cake);

    cake.reset();
    EXPECT_THAT(Assets::Loaded<Recipe>(), testing::IsEmpty());
}

TEST_F(AssetsTest, ALabelGivesAllThatDecodeInOrderAndNamesTheRest) {
    content.Write("Lunch/b.recipe.json", R"({"eggs": 2})");
    // Its side is itself. Only that field is lost and reported; the recipe still loads with its
    // one egg.
    content.Write("Lunch/a.recipe.json", R"({"eggs": 1, "side": "Lunch/a"})");
    content.Write("Lunch/c.recipe.json", R"({"eggs": "many"})");
    content.Write("Lunch/notes.txt", "");

    const auto lunch = Assets::LoadAll<Recipe>("Lunch");
    ASSERT_EQ(lunch.size(), 2U);
    EXPECT_EQ(lunch[0]->eggs, 1);
    EXPECT_THAT(log.TakeProblems(), ElementsAre("Lunch/a.recipe.json needs itself", testing::HasSubstr("side"),
                                                "Lunch/c.recipe.json:1: eggs: expected a number"));
}

TEST_F(AssetsTest, AnAddressCannotLeaveTheContentFolder) {
    // The file is really there, so finding nothing comes from the refusal and not from a missing
    // file.
    Platform::ReplaceFile(data.Path() / "Secret.recipe.json", "{}");
    const std::string climbing = "../" + data.Path().filename().string();
    for (const std::string& folder : {climbing, "Recipes/../" + climbing, data.Path().string()}) {
        EXPECT_FALSE(Assets::Find<Recipe>(folder + "/Secret")) << folder;
        EXPECT_THAT(Assets::LoadAll<Recipe>(folder), testing::IsEmpty());
        // One report from Find and one from LoadAll.
        EXPECT_EQ(log.Take("leads out of the content folder"), 2);
    }
}

} // namespace
} // namespace Engine
