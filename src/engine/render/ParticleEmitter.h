// Emits, moves and draws particles: rain, steam, sparks, the dots of a trace. A pair of numbers is a range from which
// each particle draws its own value.
#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace Engine {

class ParticleEmitter : public Renderer {
public:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Play();
    /// Ends the emission; particles that are out live on.
    void Stop() { _isPlaying = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _isPlaying; }
    void Emit(int count);
    /// Advances this emitter and those below it by hand. From then on they stand still between calls, until Play.
    void Simulate(float seconds);
    const std::vector<Particle>& Particles() const { return _particles; }

    void Paint(Painter& painter) override;

    std::shared_ptr<Sprite> sprite; ///< None is a soft dot.
    bool playOnEnable = true;
    bool prewarm = false;      ///< Starts as if it had run for a lifetime.
    bool useWorldSpace = true; ///< Else particles move with the object.
    float rate = 10;           ///< To a second.
    int burst = 0;             ///< Emitted at once by Play.
    int maxParticles = 1000;
    Vec2 area{0};                 ///< The box, around the object, in which particles start.
    Vec2 lifetime{1};             ///< Seconds.
    Vec2 speed{1};                ///< Units to a second.
    Vec2 direction{90};           ///< Degrees, counter-clockwise from the object's right.
    Vec2 velocity{0};             ///< Added to that of each new particle.
    Vec2 acceleration{0};         ///< Gravity and wind.
    Vec2 size{1};                 ///< Times the sprite's own; the soft dot is one unit wide.
    float endSize = 1;            ///< Times its first size, at the end of a particle's life.
    Vec2 spin{0};                 ///< Degrees to a second.
    bool alignToVelocity = false; ///< Turns the sprite's up along the way it moves.
    Color color;
    Gradient colorOverLife;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Advance(float seconds);

    std::vector<Particle> _particles;
    float _owed = 0;
    bool _isPlaying = false;
    bool _isDrivenByHand = false;

    REFLECT(ParticleEmitter, (Renderer), sprite, playOnEnable, prewarm, useWorldSpace, rate, burst, maxParticles, area,
            lifetime, speed, direction, velocity, acceleration, size, endSize, spin, alignToVelocity, color,
            colorOverLife, Play, Stop);
};

} // namespace Engine
