// A line that hangs from its first particle and swings, drawn by the LineRenderer beside it.
#pragma once

#include "repair/cable/Verlet.h"

#include <vector>

namespace Engine {
class LineRenderer;
}

namespace Orvane {

class PhysicLineSegment : public Component {
public:
    /// Builds the line anew, straight and at rest. It has two particles at least, however short it is.
    void Initialize(Vec3 start, Vec3 end);
    /// Hangs an object by the bottom of its sprite from the end of the line.
    void UpdatePlug(SceneObject& plug) const;

    const std::vector<VerletParticle>& Particles() const { return _particles; }
    /// Between the two ends, when it was last built.
    float Length() const { return _length; }

    float segmentSpacing = 0.1f;
    int k = 30; ///< Passes over the sticks in each fixed step.
    float gravity = -9.8f;
    Ref<Engine::LineRenderer> lineRenderer; ///< None: the one on this object.

private:
    void OnWake() override;
    void OnFixedStep() override;

    void Draw() const;

    std::vector<VerletParticle> _particles;
    std::vector<VerletStick> _sticks;
    float _length = 0;

    REFLECT(PhysicLineSegment, (), segmentSpacing, k, gravity, lineRenderer);
};

} // namespace Orvane
