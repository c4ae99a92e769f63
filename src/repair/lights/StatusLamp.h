// A 2D light and the sprite of its lens. Either may be missing, and is then left out. The scene owns both.
#pragma once

#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Basics.h"

namespace Orvane::FixSystem {

class StatusLamp {
public:
    StatusLamp() = default;
    /// The lens is the sprite on the light's object, or on the nearest parent that has one.
    explicit StatusLamp(Ref<Engine::Light2D> light);

    // The light alone.
    void SetIntensity(float intensity) const;
    void SetLight(Color color, float intensity) const;

    void SetLens(Color color) const;

    /// Light and lens in one colour, fully on.
    void Shine(Color color) const;
    /// The light off, and the lens transparent.
    void Darken(Color lensColor = Color::Clear()) const;

private:
    Ref<Engine::Light2D> _light;
    Ref<Engine::SpriteRenderer> _lens;
};

} // namespace Orvane::FixSystem
