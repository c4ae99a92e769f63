/*
 * Checks how a clinic character is loaded, faded and changed layer by layer. Loading and fading
 * are routines that take time and need the viewer to run them, while changes of face, pose and
 * device take effect directly. The viewer announces its state through an event, and the tests
 * compare the last announcement with the layers in the scene.
 */
#include "repair/clinic/CharacterViewer.h"

#include "app/Types.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Orvane::FixSystem {
namespace {

using Engine::SpriteRenderer;
using testing::ElementsAre;

// Connects a listener that keeps the latest state, so a test sees what the viewer last reported
// and not how often.
class CharacterViewerTest : public Testing::EngineTest {
protected:
    CharacterViewerTest() {
        RegisterAllTypes();
        viewer = SceneObject::Create("Viewer").Add<CharacterViewer>();
        viewer->characterChangeEvent.Connect(listener, [this](CharacterData data) { reported = std::move(data); });
    }

    // Runs a routine on the viewer to its end. A failed ASSERT here leaves this helper but not the
    // test that called it.
    void Finish(Routine routine) {
        const RoutineHandle running = viewer->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
    }

    // The layer must exist, as the result of the search is dereferenced unchecked.
    SpriteRenderer& Layer(std::string_view name) const {
        return *viewer->Object().FindDescendant(name)->Get<SpriteRenderer>();
    }

    // Lists live layers in the order of the hierarchy. Transparency plays no part: a layer at
    // alpha 0 is listed as well.
    static std::vector<std::string> Shown(Ref<SceneObject> group) {
        std::vector<std::string> names;
        for (const Ref<SpriteRenderer>& layer : group->GetAllInChildren<SpriteRenderer>())
            if (layer->IsLive())
                names.push_back(layer->Object().Name());
        return names;
    }

    Ref<CharacterViewer> viewer;
    CharacterData reported;
    Engine::Tracked listener;
};

TEST_F(CharacterViewerTest, ACharacterArrivesUnseenWithItsFirstLayersAndIsFadedIn) {
    viewer->StartRoutine(viewer->CharacterInit("Pell"));
    // Loading takes about a second: at 0.9 the face group is still inactive, and by 1.1 the
    // character has been reported.
    RunSeconds(0.9);
    EXPECT_FALSE(viewer->FaceGroup()->IsActive());
    RunSeconds(0.2);
    EXPECT_EQ(reported, (CharacterData{"Pell", "Calm", "ArmDown", false, false}));
    EXPECT_THAT(Shown(&viewer->Object()),
                ElementsAre("UmbrellaOverParcels", "Parcels", "Body", "LampFault", "Head", "Calm", "ArmDown"));
    // The layers are live but transparent, so the character stays unseen until it is faded in.
    EXPECT_EQ(Layer("Body").color.a, 0);

    Finish(viewer->CharacterFadeIn(0.5f));
    EXPECT_TRUE(reported.isShow);
    EXPECT_EQ(Layer("换液设备").color.a, 1) << "hidden layers fade too";
    Finish(viewer->CharacterFadeOut(0.5f));
    EXPECT_FALSE(reported.isShow);
    // Shows the character at once, without a routine to wait for.
    viewer->CharacterShow("Pell");
    EXPECT_EQ(Layer("Body").color.a, 1);

    // Destroying the viewer must report an empty state, so listeners do not hold on to a character
    // that has gone.
    viewer->Object().DestroyNow();
    EXPECT_EQ(reported, CharacterData());
}

TEST_F(CharacterViewerTest, ShowsTheLayersThatAreNamed) {
    Finish(viewer->CharacterInit("Pell"));
    viewer->SwitchFace("Sad");
    // No layer has this name: the pose group ends up empty, yet the name is still reported as the
    // pose.
    viewer->SwitchPose("Cartwheel");
    viewer->AddLinkDevice();
    EXPECT_THAT(Shown(viewer->FaceGroup()), ElementsAre("Sad"));
    EXPECT_THAT(Shown(viewer->PoseGroup()), testing::IsEmpty());
    EXPECT_TRUE(viewer->LinkDevice()->IsActive());
    EXPECT_EQ(reported, (CharacterData{"Pell", "Sad", "Cartwheel", true, false}));
}

TEST_F(CharacterViewerTest, BlinksEverySixSecondsUntilTheFaceChanges) {
    Finish(viewer->CharacterInit("Pell"));
    const auto areEyesClosed = [&] { return Layer("闭眼").IsEnabled(); };
    viewer->AutoBlink();
    // Asking twice must not disturb the rhythm of the first request.
    viewer->AutoBlink();
    // Together the two waits place the blink between 5.9 and 6.1 seconds; 0.15 seconds later the
    // eyes must be open again.
    EXPECT_FALSE(RunUntil(areEyesClosed, 5.9));
    EXPECT_TRUE(RunUntil(areEyesClosed, 0.2));
    RunSeconds(0.15);
    EXPECT_FALSE(areEyesClosed());
    viewer->SwitchFace("Happy");
    // Seven seconds is longer than one interval, so a blink that survived the change of face would
    // be caught.
    EXPECT_FALSE(RunUntil(areEyesClosed, 7));
}

TEST_F(CharacterViewerTest, KeepsOneCharacterAndSurvivesHavingNone) {
    // With no character loaded the fade must still come to an end, or Finish would fail.
    Finish(viewer->CharacterFadeIn(1));
    viewer->CharacterShow("Pell");
    EXPECT_EQ(log.Take("Character Pell not found in loaded characters."), 1);
    EXPECT_FALSE(viewer->characterData.isShow);

    // The second load starts while the first is still running; between them they may leave one
    // character.
    viewer->StartRoutine(viewer->CharacterInit("Pell"));
    Finish(viewer->CharacterInit("Pell"));
    viewer->SwitchFace("Sad");
    // An unknown name is logged and the present character stays, together with the face chosen for
    // it.
    Finish(viewer->CharacterInit("Nobody"));
    EXPECT_EQ(log.Take("Characters/Nobody"), 1);
    EXPECT_EQ(viewer->Object().ChildCount(), 1);
    EXPECT_THAT(Shown(viewer->FaceGroup()), ElementsAre("Sad"));
}

} // namespace
} // namespace Orvane::FixSystem
