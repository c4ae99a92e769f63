// Where a scene object is: position, rotation and scale, relative to its parent's. Its SceneObject owns it, and the
// matrix derived from it. Angles are degrees; the game's usual one is about z, counter-clockwise.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Packed.h"

#include <cstdint>

namespace Engine {

class SceneObject;

// Packed, apart from its object and from the matrix, since a frame may move and scale every object there is.
class Transform : public PackedInMemory<Transform> {
public:
    /// What is derived from the rest, read only to draw or to convert.
    struct Derived {
        Mat4 matrix{1};
        std::uint32_t version = 0;
    };

    Transform(SceneObject& object, Derived& derived) : _object(object), _derived(derived) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return _object; }

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position) { Change(_position, position); }
    /// Keeps z, as do all the forms that take a Vec2.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }

    float LocalAngle() const { return _angles.z; }
    void SetLocalAngle(float degrees) { SetLocalAngles({_angles.x, _angles.y, degrees}); }
    /// About x, y and z, as they were set; applied in the order z, x, y.
    Vec3 LocalAngles() const { return _angles; }
    void SetLocalAngles(Vec3 degrees) { Change(_angles, degrees); }

    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale) { Change(_scale, scale); }
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _scale.z)); }

    // In the world.
    Vec3 Position() const { return Matrix()[3]; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    /// The sum of the angles about z from the top of the hierarchy down.
    float Angle() const;
    void SetAngle(float degrees) { SetLocalAngle(_angles.z + degrees - Angle()); }
    /// The product of the scales from the top of the hierarchy down.
    Vec3 Scale() const;
    /// The object's own x and y axes, of length 1.
    Vec2 Right() const { return Normalized(Vec2(Matrix()[0])); }
    Vec2 Up() const { return Normalized(Vec2(Matrix()[1])); }

    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec2 ToWorld(Vec2 localPoint) const { return ToWorld(Vec3(localPoint, 0)); }
    /// The origin, for an object that is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const { return ToLocal(Vec3(worldPoint, Position().z)); }

    /// From local to world.
    const Mat4& Matrix() const {
        if (_stale)
            Refresh();
        return _derived.matrix;
    }
    /// Differs from an earlier reading whenever Matrix() may; for those who cache what they derive from it.
    std::uint32_t Version() const {
        Matrix();
        return _derived.version;
    }

private:
    friend class SceneObject;

    void Change(Vec3& member, Vec3 value) {
        if (member == value)
            return;
        member = value;
        if (!_stale)
            MarkStale();
    }
    void MarkStale();
    void Refresh() const;
    const Transform* Parent() const;

    Vec3 _position{0};
    mutable bool _stale = true; // If so, all descendants are stale too.
    Vec3 _angles{0};
    Vec3 _scale{1};
    SceneObject& _object;
    Derived& _derived;
};

} // namespace Engine
