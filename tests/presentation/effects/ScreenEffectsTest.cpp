/*
 * Runs the screen effects in a small window and judges them by volume weights, rendered pixels and
 * the motion of bodies. Effects come from templates, and a callback can change their settings as
 * they are instantiated. The glass tests reduce the picture to a set of numbered cells, so they
 * check where cracks appear and not their exact shape. The other tests let time pass and look at
 * what has moved, faded or been destroyed.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SolidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "presentation/PresentationTypes.h"
#include "presentation/effects/BrokenGlassRenderFeature.h"
#include "presentation/effects/ScreenEffectManager.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

class ScreenEffectsTest : public Testing::EngineTest {
protected:
    ScreenEffectsTest() {
        Engine::RegisterRenderTypes();
        Engine::RegisterPhysicsTypes();
        RegisterPresentationTypes();
        // CrackedCells depends on this size: 640 / 4 = 160 and 360 / 3 = 120 are the sides of its
        // cells.
        window.Resize({640, 360});
        SceneObject::Create("Camera").Add<Engine::Camera>();
    }

    static Ref<SceneObject> Make(std::string_view address, const std::function<void(SceneObject&)>& prepare = {}) {
        return Engine::Assets::Load<Engine::Template>(address)->Instantiate(nullptr, prepare);
    }

    static Ref<SceneObject> MakeGlass(const std::function<void(BrokenGlassSettings&)>& change) {
        return Make("Effects/BrokenGlass",
                    [&](SceneObject& object) { change(object.Get<BrokenGlassRenderFeature>()->settings); });
    }

    /// The numbers, from 1, of the cells of a grid of four by three in which the black picture gleams.
    static std::set<int> CrackedCells() {
        const Engine::Bitmap picture = Engine::Picture::Take();
        std::set<int> cells;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.At(x, y).r > 64)
                    cells.insert(1 + x / 160 + y / 120 * 4);
        return cells;
    }
};

TEST_F(ScreenEffectsTest, TheFirstManagerKeepsItsWeightAcrossScenes) {
    content.Write("Scenes/Room.scene.json", R"({"objects": [
        {"name": "Effects", "components": {"Volume": {"weight": 0}, "ScreenEffectManager": {"saturation": "."}}}]})");
    Engine::Scenes::Load("Room", Engine::LoadMode::Single);
    const Ref<ScreenEffectManager> first = ScreenEffectManager::Instance();
    first->TweenSaturation(0.3f, 2);
    RunSeconds(2.1);
    // The scene brings a second manager, which must give way to the first; the first has to
    // outlive the scene it came from.
    Engine::Scenes::Load("Room", Engine::LoadMode::Single);
    RunFrames();
    EXPECT_THAT(Engine::Scenes::GetAll<ScreenEffectManager>(), testing::ElementsAre(first));
    // The tween takes the saturation that is to remain, and the weight is the rest: 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(first->saturation->weight, 0.7f);
    first->ResetSaturation();
    EXPECT_EQ(first->saturation->weight, 0);

    first->TweenSaturation(0, 2);
    RunSeconds(1);
    first->ResetSaturation();
    // Runs past the end of the 2 s tween, which would raise the weight again if the reset had not
    // stopped it.
    RunSeconds(1.5);
    EXPECT_EQ(first->saturation->weight, 0) << "a fade that was running is over";

    first->saturation = nullptr;
    // Without a volume the reset does nothing and stays silent, while the tween logs and returns
    // an inactive handle.
    first->ResetSaturation();
    EXPECT_FALSE(first->TweenSaturation(0, 1).IsActive());
    EXPECT_EQ(log.Take("Saturation Volume not found."), 1);
}

TEST_F(ScreenEffectsTest, GlassBreaksWhereItsBulletsSay) {
    const Ref<SceneObject> glass = Make("Effects/BrokenGlass");
    EXPECT_THAT(CrackedCells(), testing::ElementsAre(1, 3, 4, 5, 8, 9, 10, 12));
    EXPECT_EQ(log.Take("Material is null: False"), 1);
    EXPECT_EQ(log.Take("Parameters - Value: 1, Bullet_1: 1, Bullet_2: 0, Bullet_3: 0.5, Bullet_4"), 1);
    glass->DestroyNow();

    // Each of these three settings alone is enough to keep the glass from being drawn.
    MakeGlass([](BrokenGlassSettings& settings) { settings.Value = 0; });
    MakeGlass([](BrokenGlassSettings& settings) { settings.Material = nullptr; });
    MakeGlass([](BrokenGlassSettings& settings) { settings.GlassTexture = nullptr; });
    EXPECT_THAT(CrackedCells(), testing::IsEmpty());
    EXPECT_EQ(log.Take("Material is null: True"), 1);
    EXPECT_EQ(log.Take("BrokenGlassPass: GlassTexture is null!"), 1);
}

TEST_F(ScreenEffectsTest, AnExplosionThrowsItsPiecesOutwardsAndClearsThemAway) {
    const Ref<SceneObject> explosion =
        Make("Effects/Explosion", [](SceneObject& object) { object.Transform().SetPosition(Vec2(30, 0)); });
    const auto left = explosion->Find("Piece 1")->Get<Engine::SolidBody>();
    const auto right = explosion->Find("Piece 2")->Get<Engine::SolidBody>();
    RunSeconds(0.5);
    EXPECT_LT(left->Transform().Position().x, 29);
    EXPECT_GT(right->Transform().Position().x, 31);
    EXPECT_NE(left->spin, right->spin);

    // A detached piece would survive the destruction of its old parent, so the explosion has to
    // clear it away itself.
    left->Object().SetParent(nullptr);
    RunSeconds(2.4);
    // This is 2.9 s after the start and the next check is at 3.1 s, which puts the end at about
    // three seconds.
    EXPECT_TRUE(explosion && left);
    RunSeconds(0.2);
    EXPECT_FALSE(explosion || left);
}

} // namespace
} // namespace Orvane
