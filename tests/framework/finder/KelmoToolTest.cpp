/*
 * Builds a small tree with a Rivet on each of its three objects and lets KelmoTool fill a Seeker
 * on the top one. Each field's annotation decides where the search looks, so the fields are
 * expected to end up with different Rivets. Fields for which nothing is found are checked too.
 */
#include "framework/finder/KelmoTool.h"

#include "engine/core/Reflection.h"
#include "framework/Basics.h"
#include "support/EngineTest.h"

namespace Orvane::Framework::Core {
namespace {

struct Rivet : Component {};
struct Bolt : Component {};

struct Seeker : Component {
    Ref<Rivet> first, named, below, unmatched;
    std::vector<Ref<Rivet>> all;
    Ref<Bolt> bolt;
    std::vector<Ref<Bolt>> bolts;

    static void Annotate(Engine::TypeInfo& type) {
        type.Field("first").Annotate(FindComponentAttribute{});
        type.Field("named").Annotate(FindComponentAttribute{"Body"});
        // The expected result is the Rivet on Arm, so the flag moves the search from Body itself
        // to what lies below it.
        type.Field("below").Annotate(FindComponentAttribute{"Body", true});
        type.Field("unmatched").Annotate(FindComponentAttribute{"Tail"});
        type.Field("all").Annotate(FindComponentsInChildrenAttribute{});
        type.Field("bolt").Annotate(FindComponentAttribute{});
        type.Field("bolts").Annotate(FindComponentsInChildrenAttribute{});
    }
    REFLECT(Seeker, (), first, named, below, unmatched, all, bolt, bolts);
};

using KelmoToolTest = Testing::EngineTest;

TEST_F(KelmoToolTest, FillsEachFieldByItsAnnotation) {
    Engine::RegisterTypes<Seeker>();
    SceneObject& top = SceneObject::Create("Robot");
    SceneObject& body = top.CreateChild("Body");
    // Listed from the top down. The comparison with the filled list depends on this order.
    const std::vector<Ref<Rivet>> rivets{top.Add<Rivet>(), body.Add<Rivet>(), body.CreateChild("Arm").Add<Rivet>()};
    // An inactive branch has to be searched as well, or two of the three Rivets would be missed.
    body.SetActive(false);
    auto& seeker = top.Add<Seeker>();
    // Set beforehand, so that a field left alone can be told from one that was reset to null.
    seeker.unmatched = rivets[2];
    const Ref<Bolt> elsewhere = SceneObject::Create("Shelf").Add<Bolt>();
    seeker.bolt = elsewhere;
    seeker.bolts = {elsewhere};

    KelmoTool::FindComponents(seeker);
    EXPECT_EQ(seeker.all, rivets);
    EXPECT_EQ((std::vector{seeker.first, seeker.named, seeker.below}), rivets);
    EXPECT_EQ(seeker.unmatched, rivets[2]);
    EXPECT_EQ(seeker.bolt, elsewhere); // Nothing fits, so the single field keeps its value and the list empties.
    EXPECT_TRUE(seeker.bolts.empty());
}

} // namespace
} // namespace Orvane::Framework::Core
