/*
 * Builds layered figures from templates and checks which layers each state shows, how they fade
 * and sort, and what is saved. Two templates hold the same four layers, but only one has a
 * configuration, which separates what comes from the template from what comes from the settings.
 * The tests watch the visible renderers and the change events, which are collected in the order
 * they arrive. Saved states are read back after a restart.
 */
#include "presentation/sprite_group/SpriteGroupKit.h"

#include "engine/assets/Assets.h"
#include "engine/render/RenderTypes.h"
#include "support/EngineTest.h"

namespace Orvane::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpriteGroupKitTest : public Testing::EngineTest {
protected:
    SpriteGroupKitTest() {
        for (const char* name : {"SpriteGroup/Doll.template.json", "SpriteGroup/Stranger.template.json"})
            content.Write(name, R"({"children": [
                {"name": "body", "components": {"SpriteRenderer": {"sortingOrder": 5, "color": "#ff0000"}}},
                {"name": "smile", "active": false, "components": {"SpriteRenderer": {"sortingLayer": "Actors"}}},
                {"name": "frown", "components": {"SpriteRenderer": {"sortingOrder": 5}}},
                {"name": "shadow", "components": {"SpriteRenderer": {}}}]})");
        // The state "gone" names a layer that the template does not have, so it matches nothing
        // and hides the whole figure.
        content.Write("Config/sprite_group.json", R"({"Doll": {"key": "Doll", "layerId": 3, "maxLayer": 11,
            "minLayer": 10, "stateDict": {"happy": ["body", "smile"], "gone": ["ghost"]}}})");
        Start();
    }

    void Start() {
        // Begins a new run over the same content files, so the types have to be registered and the
        // group made again. The collected reports are not cleared.
        Restart();
        Engine::RegisterRenderTypes();
        group = SceneObject::Create("Patient").Add<SpriteGroupKit>();
        group->ChangeEvent.Connect(*group, [this](const SpriteGroupData& data) { reports.push_back(data); });
    }

    void Build(const std::string& key) const {
        group->config.key = key;
        group->InstantiateByConfig();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // Hidden layers are left out by the search, so the names are exactly the layers on show.
        for (const auto& renderer : group->Object().GetAllInChildren<Engine::SpriteRenderer>())
            names.push_back(renderer->Object().Name());
        return names;
    }

    Ref<SpriteGroupKit> group;
    std::vector<SpriteGroupData> reports;
};

TEST_F(SpriteGroupKitTest, AStateShowsExactlyItsLayersAndEachChangeIsReported) {
    Build("Doll");
    group->SwitchState("happy");
    // An unknown state changes nothing and sends no report, so "happy" stays on show.
    group->SwitchState("unknown");
    EXPECT_THAT(Shown(), ElementsAre("body", "smile"));
    group->SwitchState("gone");
    EXPECT_THAT(Shown(), IsEmpty());
    group->SetActive(true);
    EXPECT_THAT(reports, ElementsAre(SpriteGroupData{"Doll"}, SpriteGroupData{"Doll", "happy"},
                                     SpriteGroupData{"Doll", "gone"}, SpriteGroupData{"Doll", "gone", true}));
}

TEST_F(SpriteGroupKitTest, AFadeChangesOnlyAlphaAndIsReportedAtItsEnd) {
    // With no figure built there is nothing to fade, and the routine is over as soon as it starts.
    EXPECT_FALSE(group->StartRoutine(group->Fade(true)).IsRunning());
    Build("Doll");
    group->SetActive(true);
    group->StartRoutine(group->Fade(false, 1));
    RunSeconds(0.5);
    // The fade is eased: at half its time it has done 0.75 of the way from 1 to 0.
    EXPECT_NEAR(group->RendererDict().back().renderer->color.a, 0.25, 0.02);
    // The group counts as shown until the fade has ended, and then a single report says otherwise.
    EXPECT_TRUE(reports.back().shown);
    RunSeconds(0.6);
    // The first layer is red in the template; the fade must leave that colour and change just the
    // alpha.
    EXPECT_EQ(group->RendererDict().front().renderer->color, (Color{1, 0, 0, 0}));
    EXPECT_FALSE(reports.back().shown);
}

TEST_F(SpriteGroupKitTest, ANewFigureKeepsNothingOfTheOldOne) {
    Build("Doll");
    Build("Stranger");
    // Stranger has no configuration, so the states of Doll must not remain from the previous
    // build.
    EXPECT_THAT(group->config.stateDict, IsEmpty());
    group->SetActive(false);
    RunFrames();
    // Checked after a frame, when the old figure must be gone and the new one is the single child.
    ASSERT_EQ(group->Object().ChildCount(), 1U);
    EXPECT_THAT(Shown(), IsEmpty());

    Build("Nobody");
    // Must cope with an empty list of layers after the failed build.
    group->SetAlpha(1);
    RunFrames();
    EXPECT_EQ(log.Take("SpriteGroup/Nobody"), 1);
    EXPECT_THAT(group->RendererDict(), IsEmpty());
}

TEST_F(SpriteGroupKitTest, ReorderingKeepsTheOrderAndIgnoresTheUpperBound) {
    group->Reorder();
    // Now the bounds are valid, so the second call gets past the first check and fails for want of
    // a figure.
    group->config = {.maxLayer = 1};
    group->Reorder();
    EXPECT_THAT(log.TakeProblems(), ElementsAre("排序参数错误", "还没有加载图集"));

    Build("Doll");
    group->Reorder();
    std::vector<int> orders;
    for (const auto& layer : group->RendererDict()) {
        orders.push_back(layer.renderer->sortingOrder);
        EXPECT_EQ(layer.renderer->sortingLayer, Engine::SortingLayer::Tools);
    }
    // The old sorting layer counts first, then the old order, then the place in the template.
    // Shadow (0) becomes 10, body and frown (both 5) become 11 and 12, and smile, on the layer
    // Actors, becomes 13, beyond the maxLayer of 11.
    EXPECT_THAT(orders, ElementsAre(11, 13, 12, 10));
}

TEST_F(SpriteGroupKitTest, AnAuthoredStateIsThereInTheNextRun) {
    group->InstantiateByPsd();
    group->SaveSpriteGroup();
    EXPECT_EQ(log.Take("请先设置要加载的图集") + log.Take("配置项存在空字段"), 2);

    group->spriteGroup = Engine::Assets::Load<Engine::Template>("SpriteGroup/Stranger");
    group->InstantiateByPsd();
    group->Object().FindDescendant("shadow")->SetActive(false);
    // A state records the layers visible now. Smile is inactive in the template and shadow was
    // just hidden, which leaves body and frown.
    group->SaveState("sad");
    group->SaveSpriteGroup();
    SpriteGroupKit::SaveAsTemplate(group->Object(), "SpriteGroup/Stranger");
    // Building and saving by hand is not a change of state for listeners.
    EXPECT_THAT(reports, IsEmpty());

    // The group is new and holds nothing in memory, so "sad" can come only from the saved files.
    Start();
    Build("Stranger");
    group->SwitchState("sad");
    EXPECT_THAT(Shown(), ElementsAre("body", "frown"));
}

} // namespace
} // namespace Orvane::Framework
