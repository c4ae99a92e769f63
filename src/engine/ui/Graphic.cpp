/*
 * Keeps a graphic's material copy, rectangle and cross-fade. A fade has no step per frame:
 * CrossFade() stores its ends, start and duration, and Fade() works out the present colour when
 * asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

double Now(TimeBase timeBase) {
    return timeBase == TimeBase::Scaled ? Time::Now() : Time::UnscaledNow();
}

} // namespace

std::shared_ptr<Material> Graphic::OwnMaterial() {
    // A material assigned since the last copy no longer matches the weak pointer and is copied
    // again.
    if (!material || material != _ownMaterial.lock()) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        _ownMaterial = material;
    }
    return material;
}

UiRect& Graphic::GetRect() {
    if (!_rect)
        _rect = Object().Get<UiRect>();
    if (!_rect)
        _rect = Object().Add<UiRect>();
    return *_rect;
}

Rect Graphic::LocalRect() {
    return GetRect().LocalRect();
}

Color Graphic::Fade() const {
    if (_fadeDuration <= 0)
        return _fadeTo;
    return Lerp(_fadeFrom, _fadeTo, static_cast<float>(Now(_fadeTimeBase) - _fadeStart) / _fadeDuration);
}

void Graphic::CrossFade(Color target, float duration, TimeBase timeBase) {
    // Must come first, as Fade() reads the fields set below.
    _fadeFrom = Fade();
    _fadeTo = target;
    _fadeStart = Now(timeBase);
    _fadeDuration = duration;
    _fadeTimeBase = timeBase;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, TimeBase timeBase) {
    CrossFade(Fade().WithAlpha(alpha), duration, timeBase);
}

} // namespace Engine
