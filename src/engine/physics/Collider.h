// The shape by which an object is pointed at. It lies in the object's own space, so it moves, turns and scales with
// the object. Physics finds it while it is enabled.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider : public Component {
public:
    /// What bodies bump into, in the world: a circle, or else the turned box around the shape.
    struct Solid {
        Vec2 center{};
        Vec2 halfSize{}; ///< For a circle, the radius twice.
        float degrees = 0;
        bool isRound = false;
    };

    bool Contains(Vec2 worldPoint) const;
    /// The upright box around the shape.
    Rect WorldBounds() const;
    Solid WorldSolid() const;

    Vec2 offset{};
    bool isSolid = false; ///< Only solid colliders bump into each other; all can be picked.

private:
    void OnEnable() override;
    void OnDisable() override;

    // Both are relative to `offset`.
    virtual bool ShapeContains(Vec2 point) const = 0;
    virtual Rect ShapeBounds() const = 0;
    virtual bool IsRound() const { return false; }

    REFLECT(Collider, (), offset, isSolid);
};

} // namespace Engine
