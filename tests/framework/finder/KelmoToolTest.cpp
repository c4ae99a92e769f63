#include "framework/finder/KelmoTool.h"

#include "engine/core/Reflection.h"
#include "framework/Basics.h"
#include "support/EngineTest.h"

namespace Orvane::Framework::Core {
namespace {

struct Rivet : Component {};

struct Seeker : Component {
    Ref<Rivet> first, named, below, unmatched;
    std::vector<Ref<Rivet>> all;

    static void Annotate(Engine::TypeInfo& type) {
        type.Field("first").Annotate(FindComponentAttribute{});
        type.Field("named").Annotate(FindComponentAttribute{"Body"});
        type.Field("below").Annotate(FindComponentAttribute{"Body", true});
        type.Field("unmatched").Annotate(FindComponentAttribute{"Tail"});
        type.Field("all").Annotate(FindComponentsInChildrenAttribute{});
    }
    REFLECT(Seeker, (), first, named, below, unmatched, all);
};

using KelmoToolTest = Testing::EngineTest;

TEST_F(KelmoToolTest, FillsEachFieldByItsAnnotation) {
    Engine::RegisterTypes<Seeker>();
    SceneObject& top = SceneObject::Create("Robot");
    SceneObject& body = top.CreateChild("Body");
    const std::vector<Ref<Rivet>> rivets{top.Add<Rivet>(), body.Add<Rivet>(), body.CreateChild("Arm").Add<Rivet>()};
    body.SetActive(false);
    auto& seeker = top.Add<Seeker>();
    seeker.unmatched = rivets[2];

    KelmoTool::FindComponents(seeker);
    EXPECT_EQ(seeker.all, rivets);
    EXPECT_EQ((std::vector{seeker.first, seeker.named, seeker.below}), rivets);
    EXPECT_EQ(seeker.unmatched, rivets[2]);
}

} // namespace
} // namespace Orvane::Framework::Core
