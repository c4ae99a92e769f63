/*
 * Writes straight through to a light and its lens, testing each for null separately. The methods
 * are const because they change the scene's objects, not the two references held here.
 */
#include "repair/lights/StatusLamp.h"

namespace Orvane::FixSystem {

StatusLamp::StatusLamp(Ref<Engine::Light2D> light)
    : _light(light), _lens(light ? light->Object().GetInParents<Engine::SpriteRenderer>() : nullptr) {}

void StatusLamp::SetIntensity(float intensity) const {
    if (_light)
        _light->intensity = intensity;
}

void StatusLamp::SetLight(Color color, float intensity) const {
    if (_light)
        _light->color = color;
    SetIntensity(intensity);
}

void StatusLamp::SetLens(Color color) const {
    if (_lens)
        _lens->color = color;
}

void StatusLamp::Shine(Color color) const {
    SetLight(color, 1);
    SetLens(color);
}

void StatusLamp::Darken(Color lensColor) const {
    SetIntensity(0);
    // Replaces the alpha of the colour given, so any colour hides the lens.
    SetLens(lensColor.WithAlpha(0));
}

} // namespace Orvane::FixSystem
