/*
 * Runs each fixed step as a round trip through Box2D. Step builds a simulated body for every
 * dynamic FlatBody, puts the other solid colliders on one static body, advances the world once,
 * copies the results back to the components and destroys all the simulated bodies. The b2World
 * itself persists but is empty between steps, so no Box2D pointer may be kept beyond one.
 */
#include "engine/physics/FlatWorld.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/FlatBody.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Roster.h"

#include <box2d/box2d.h>

namespace Engine {
namespace {

constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;
/// The simulation aborts on a shape without area and on a body without mass.
constexpr float kSmallest = 0.01f;

b2Vec2 ToSimulation(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromSimulation(b2Vec2 vector) {
    return {vector.x, vector.y};
}

void AddShape(b2Body& body, const Collider& collider, float bounciness) {
    const Collider::Solid solid = collider.WorldSolid();
    // Keeps flat or empty shapes from reaching Box2D with no extent.
    const Vec2 halfSize = glm::max(solid.halfSize, kSmallest);
    b2CircleShape circle;
    circle.m_p = body.GetLocalPoint(ToSimulation(solid.center));
    circle.m_radius = halfSize.x;
    b2PolygonShape box;
    // Box2D wants shapes in the body's own frame, so the body's angle is taken off the world
    // angle, as GetLocalPoint did for the centre.
    box.SetAsBox(halfSize.x, halfSize.y, circle.m_p, glm::radians(solid.degrees) - body.GetAngle());

    b2FixtureDef fixture;
    fixture.shape = solid.isRound ? static_cast<b2Shape*>(&circle) : &box;
    // Any positive density would do, since SetMass rescales the total.
    fixture.density = 1;
    fixture.restitution = bounciness;
    // Box2D clones the shape, so the local ones may go out of scope.
    body.CreateFixture(&fixture);
}

void SetMass(b2Body& body, float mass) {
    b2MassData data;
    body.GetMassData(&data);
    mass = std::max(mass, kSmallest);
    // The inertia grows in step with the mass: if the fixtures give mass 2 and inertia 3, a wanted
    // mass of 4 makes it 6. Without fixtures the mass is 0 and there is nothing to scale.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body.SetMassData(&data);
}

b2Body& AddBody(b2World& world, const FlatBody& source) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToSimulation(source.Transform().Position());
    definition.angle = glm::radians(source.Transform().Angle());
    definition.gravityScale = source.gravityScale;
    b2Body& body = *world.CreateBody(&definition);
    for (const Collider* collider : Roster<Collider>::Members())
        if (collider->isSolid && &collider->Object() == &source.Object())
            AddShape(body, *collider, source.bounciness);
    // Must follow the shapes, because adding a fixture with density makes Box2D compute the mass
    // anew.
    SetMass(body, source.mass);
    body.SetLinearVelocity(ToSimulation(source.velocity));
    body.SetAngularVelocity(glm::radians(source.spin));
    return body;
}

void AddObstacles(b2World& world) {
    // The default definition is a static body at the origin, unturned, so its local frame is the
    // world's.
    const b2BodyDef definition;
    b2Body& ground = *world.CreateBody(&definition);
    for (const Collider* collider : Roster<Collider>::Members()) {
        const Ref<FlatBody> body = collider->Object().Get<FlatBody>();
        // Colliders of a live dynamic body are already on that body. Those of a resting or
        // disabled one become obstacles. Their bounciness of 0 takes nothing away, since Box2D
        // uses the larger of the two by default.
        if (collider->isSolid && !(body && body->IsLive() && body->isDynamic))
            AddShape(ground, *collider, 0);
    }
}

void TakeResult(const b2Body& body, FlatBody& target) {
    target.Transform().SetPosition(FromSimulation(body.GetPosition()));
    target.Transform().SetAngle(glm::degrees(body.GetAngle()));
    target.velocity = FromSimulation(body.GetLinearVelocity());
    target.spin = glm::degrees(body.GetAngularVelocity());
}

} // namespace

FlatWorld::FlatWorld() : _world(std::make_unique<b2World>(b2Vec2(0, Physics::kGravity))) {
    FrameLoop::On(Phase::Physics).Connect(*this, &FlatWorld::Step);
}

// Defined here because the unique_ptr needs the complete b2World to destroy it.
FlatWorld::~FlatWorld() = default;

void FlatWorld::Step() {
    std::vector<std::pair<FlatBody*, b2Body*>> moving;
    for (FlatBody* body : Roster<FlatBody>::Members())
        if (body->isDynamic)
            moving.emplace_back(body, &AddBody(*_world, *body));
    // Leaves before the obstacles are built, which nothing could bump into.
    if (moving.empty())
        return;

    AddObstacles(*_world);
    _world->Step(Time::kFixedStep, kVelocityPasses, kPositionPasses);
    for (const auto& [body, simulated] : moving)
        TakeResult(*simulated, *body);
    // Destroying the head moves the list on, until the obstacles' body is gone too. The results
    // must have been taken by then.
    while (b2Body* body = _world->GetBodyList())
        _world->DestroyBody(body);
}

} // namespace Engine
