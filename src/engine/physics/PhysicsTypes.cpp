/*
 * Registers the five components with reflection. The abstract Collider is not among them; the
 * three shapes name it as their base in REFLECT.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Reflection.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FlatBody.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/SolidBody.h"

namespace Engine {

void RegisterPhysicsTypes() {
    RegisterTypes<CircleCollider, RectCollider, PolygonCollider, FlatBody, SolidBody>();
}

} // namespace Engine
