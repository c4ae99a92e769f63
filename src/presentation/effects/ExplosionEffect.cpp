#include "presentation/effects/ExplosionEffect.h"

#include "engine/core/Random.h"
#include "engine/physics/SolidBody.h"

namespace Orvane {
namespace {

Routine DestroyAfter(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

/// The object owns the wait, so that it holds wherever the object goes and while it is inactive.
void DestroyLater(SceneObject& object, float seconds) {
    Engine::Routines::Start(object, DestroyAfter(object, seconds));
}

} // namespace

void ExplosionEffect::OnWake() {
    const auto bodies = Object().GetAllInChildren<Engine::SolidBody>();
    Vec3 center(0);
    for (const auto& body : bodies)
        center += body->Transform().Position() / static_cast<float>(bodies.size());

    const auto twist = [this] { return Engine::Random::Range(-rotationForce, rotationForce); };
    for (const auto& body : bodies) {
        body->AddExplosionImpulse(explosionForce, center, explosionRadius, upwardForce);
        body->AddTorqueImpulse({twist(), twist(), twist()});
        DestroyLater(body->Object(), destroyDelay);
    }
    DestroyLater(Object(), destroyDelay);
}

} // namespace Orvane
