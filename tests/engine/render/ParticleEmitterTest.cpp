/*
 * Steps one emitter through time, by the running scene or by hand, and checks how many particles
 * live and where they are drawn.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Engine {
namespace {

class ParticleEmitterTest : public Testing::EngineTest {
protected:
    ParticleEmitter& emitter = SceneObject::Create("Emitter").Add<ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, KeepTheirRateAndLimitAndOutliveAStop) {
    emitter.rate = 20;
    emitter.lifetime = Vec2(2);
    RunSeconds(1.01);
    EXPECT_EQ(emitter.Particles().size(), 20U);
    emitter.maxParticles = 25;
    // Another 0.9 seconds would bring 18 more particles, but the limit holds them at 25. None has
    // died yet, as 1.91 seconds are less than the lifetime of 2.
    RunSeconds(0.9);
    emitter.Stop();
    EXPECT_EQ(emitter.Particles().size(), 25U);
    RunSeconds(2);
    EXPECT_TRUE(emitter.Particles().empty());

    // Prewarmed, it starts as if it had long been running: 20 a second for 2 seconds make 40.
    emitter.prewarm = true;
    emitter.maxParticles = 100;
    emitter.Play();
    EXPECT_NEAR(static_cast<double>(emitter.Particles().size()), 40, 2);
}

TEST_F(ParticleEmitterTest, DrivenByHandTheyStandStillBetweenStepsAndAreDrawnWhereTheyAre) {
    window.Resize({320, 180});
    SceneObject::Create("Camera").Add<Camera>();
    emitter.rate = 0;
    emitter.direction = Vec2(180);
    emitter.speed = Vec2(8);
    emitter.endSize = 7;
    emitter.colorOverLife = {{0, {1, 0, 0}}, {1, {0, 0, 1}}};
    emitter.Transform().SetPosition(Vec2(0, 2));
    emitter.Emit(1);
    // Half a second at speed 8 towards 180 degrees takes the particle from (0, 2) to (-4, 2).
    // Moving the emitter afterwards must not drag it along.
    emitter.Simulate(0.5f);
    emitter.Transform().SetPosition(Vec2(5, 5));
    RunSeconds(1);

    const Vec2 middle = Camera::Main()->WorldToScreen({-4, 2});
    EXPECT_TRUE(Testing::PictureMatches([&](Vec2 point) {
        return Color{0.5f, 0, 0.5f} * (1 - glm::smoothstep(0.0f, 2.0f * 108, glm::distance(point, middle)));
    }));
}

} // namespace
} // namespace Engine
