/*
 * Writes scene and template texts into the test content, loads them, and checks either the objects
 * that result or the exact problem logged. FuseBox and DeskLamp are made of the kinds of field a
 * file can fill: numbers, enums, colours, references, assets and signals wired to methods. The
 * fixture registers both before any load, since files name component types by text. Its Load
 * writes to the same scene path each time, so a later call replaces the earlier text.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

enum class Shade : std::uint8_t { Warm, Cold };
REFLECT_ENUM(Shade, Warm, Cold);

class FuseBox : public Component {
public:
    void Trip(int count) { fuses -= count; }
    void Reset() { fuses = 9; }

    int fuses = 1;
    // Trip and Reset are listed beside the field because a scene file names them as the methods a
    // signal calls.
    REFLECT(FuseBox, (), fuses, Trip, Reset);
};

class DeskLamp : public Component {
public:
    Shade shade = Shade::Warm;
    Color tint;
    Ref<SceneObject> bulb;
    Ref<FuseBox> fuseBox;
    std::shared_ptr<Template> spare;
    Signal<> burntOut;
    Signal<int> surged;
    REFLECT(DeskLamp, (), shade, tint, bulb, fuseBox, spare, burntOut, surged);
};

class SceneFileTest : public Testing::EngineTest {
protected:
    SceneFileTest() {
        RegisterTypes<FuseBox, DeskLamp>();
        content.Write("Templates/Lamp.template.json", R"({
            "position": [1, 2],
            "components": {"DeskLamp": {"shade": "Cold", "tint": "#ff0000", "bulb": "/Arm/Bulb"}},
            "children": [{"name": "Arm", "children": [{"name": "Bulb"}]}]})");
    }

    Ref<Scene> Load(std::string_view text) {
        content.Write("Scenes/Desk.scene.json", text);
        return Scenes::Load("Desk", LoadMode::Additive);
    }
};

TEST_F(SceneFileTest, TemplatesOverridesReferencesAndWiredMethods) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"template": "Lamp", "scale": 2,
         "components": {"DeskLamp": {
            "tint": [0, 1, 0], "fuseBox": "/Wall:FuseBox#2", "spare": "Lamp",
            "burntOut": [{"target": "../Wall", "method": "Reset"}, {"target": "/Wall", "method": "Trip", "argument": 2}],
            "surged": [{"target": "/Wall", "method": "Trip"}]}},
         "overrides": {"Arm/Bulb": {"active": false, "position": [1, 0], "tag": "Glass"}}},
        {"name": "Wall", "components": {"FuseBox": {}, "FuseBox#2": {"fuses": 5, "enabled": false}}}]})"));

    const Ref<DeskLamp> lamp = Scenes::Find("Lamp")->Get<DeskLamp>();
    EXPECT_EQ(lamp->shade, Shade::Cold);
    // The scene's tint replaces the template's red, while the template's shade, which the scene
    // leaves out, stays. A colour given as three numbers gets an alpha of 1.
    EXPECT_EQ(lamp->tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(lamp->bulb->Tag(), "Glass");
    EXPECT_FALSE(lamp->bulb->IsActive());
    // The lamp stands at (1, 2) from its template with a scale of 2 from the scene, so the bulb's
    // local (1, 0) ends up at (1 + 2 * 1, 2).
    EXPECT_EQ(lamp->bulb->Transform().Position(), Vec3(3, 2, 0));
    // "#2" picks the second FuseBox on the same object; it is disabled, hence not live.
    EXPECT_EQ(lamp->fuseBox->fuses, 5);
    EXPECT_FALSE(lamp->fuseBox->IsLive());

    lamp->burntOut.Emit();
    lamp->surged.Emit(3);
    // Emitting burntOut calls its targets in file order: Reset sets 9, then Trip takes the 2
    // written in the file. The surged entry has no argument, so Trip receives the emitted 3,
    // leaving 4. Tripping before the reset would leave 6.
    EXPECT_EQ(Scenes::Get<FuseBox>()->fuses, 9 - 2 - 3);

    const Ref<SceneObject> spare = lamp->spare->Instantiate(&lamp->Object());
    // The "/Arm/Bulb" in the template is looked up from the root of the new copy, so the spare
    // finds its own bulb and not that of the lamp it was put under.
    EXPECT_EQ(spare->Get<DeskLamp>()->bulb->Path(), "Lamp/Lamp/Arm/Bulb");
}

TEST_F(SceneFileTest, AMalformedSceneIsReportedWithFileAndPlaceAndLoadsNothing) {
    content.Write("Templates/Loop.template.json", R"({"children": [{"template": "Loop"}]})");
    const std::string here = "Scenes/Desk.scene.json:3: \"A\" ";
    // Pairs a member to put into object "A" with the one problem it must cause. A repeated key, a
    // stray bracket and too deep nesting are found in the text itself, so their messages name no
    // object; the template that contains itself is reported in its own file.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Toaster": {}})", here + "components.Toaster: there is no component type Toaster"},
        {R"("components": {"FuseBox": {"fuse": 1}})", here + "components.FuseBox.fuse: FuseBox has no such field"},
        {R"("components": {"FuseBox": {"fuses": 1.9}})", here + "components.FuseBox.fuses: expected a whole number"},
        {R"("components": {"DeskLamp": {"shade": 7}})", here + "components.DeskLamp.shade: expected one of Warm Cold"},
        {R"("components": {"DeskLamp": {"bulb": "B"}})",
         here + R"(components.DeskLamp.bulb: there is no object at "B")"},
        {R"("components": {"DeskLamp": {"fuseBox": "."}})",
         here + R"(components.DeskLamp.fuseBox: there is no FuseBox at ".")"},
        {R"("position": [1e99, 0])", here + "position[0]: expected a smaller number"},
        {R"("overrides": {"B": {}})", here + "overrides.B: there is no such object to override"},
        {R"("tag": "x", "tag": "y")", R"(Scenes/Desk.scene.json:3: the key "tag" appears twice)"},
        {R"("tag": ])", "Scenes/Desk.scene.json:3: unexpected ']'; expected '[', '{', or a literal"},
        {R"("tag": )" + std::string(999, '['), "Scenes/Desk.scene.json:3: nested too deeply"},
        {R"("template": "Loop")",
         "Templates/Loop.template.json:1: children[0].template: this template contains itself"},
    };
    for (const auto& [member, message] : cases) {
        EXPECT_FALSE(Load("{\"objects\": [{\"name\": \"Fine\"},\n{\"name\": \"A\",\n" + member + "}]}"));
        EXPECT_THAT(log.TakeProblems(), ElementsAre(message));
        // "Fine" is well formed and comes before the mistake, so its absence shows that a failed
        // load leaves no part of the scene behind.
        EXPECT_FALSE(Scenes::Find("Fine"));
    }
}

TEST_F(SceneFileTest, AMissingAssetIsReportedAndTheSceneLoadsWithoutIt) {
    // An asset that cannot be loaded costs one logged problem, whereas a reference to an absent
    // object, as in the cases above, rejects the whole scene.
    EXPECT_TRUE(Load(R"({"objects": [{"name": "A", "components": {"DeskLamp": {"spare": "Nope"}}}]})"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre(R"(Scenes/Desk.scene.json:1: "A" components.DeskLamp.spare: )"
                                                R"(cannot load the Template "Nope")"));
}

TEST_F(SceneFileTest, ASingleLoadReplacesEverythingButWhatIsKept) {
    const Ref<Scene> first = Load(R"({"objects": [{"name": "Old", "children": [{"name": "Kept"}]}]})");
    // "Kept" is a child of "Old", so it has to outlive a parent that the next single load
    // destroys.
    Scenes::KeepAcrossLoads(*Scenes::Find("Old/Kept"));

    EXPECT_FALSE(Scenes::Load("Missing", LoadMode::Single));
    EXPECT_EQ(log.Take("There is no scene \"Missing\""), 1);
    // A single load that finds no scene must fail before it unloads anything.
    EXPECT_TRUE(first);

    content.Write("Scenes/Next.scene.json", R"({"objects": [{"name": "New"}]})");
    Scenes::Load("Next", LoadMode::Single);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Scenes::Find("Old"));
    EXPECT_TRUE(Scenes::Find("Kept") && Scenes::Find("New"));
}

} // namespace
} // namespace Engine
