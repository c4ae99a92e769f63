/*
 * Each fade tweens the image's tint. The routines wait for the tween to end, while the plain
 * functions return as soon as it has started.
 */
#include "presentation/fade/FadeKit.h"

#include "engine/tween/Tweens.h"

namespace Orvane::Framework::FadeKit {
namespace {

Engine::Tween StartFade(Engine::Graphic& image, Color target, float duration) {
    // A fade out leaves the object inactive, so a later fade in must switch it on to be seen.
    image.Object().SetActive(true);
    return Engine::Tweens::TintAdditive(image, target, duration);
}

} // namespace

Routine FadeInAsync(Ref<Engine::Graphic> image, float duration) {
    co_await StartFade(*image, Color::White(), duration);
}

void FadeIn(Ref<Engine::Graphic> image, float duration) {
    StartFade(*image, Color::White(), duration);
}

Routine FadeOutAsync(Ref<Engine::Graphic> image, float duration) {
    co_await StartFade(*image, Color::Clear(), duration);
    // The image may have been destroyed during the wait.
    if (image)
        image->Object().SetActive(false);
}

void FadeOut(Ref<Engine::Graphic> image, float duration) {
    StartFade(*image, Color::Clear(), duration).WhenCompleted(*image, [image] { image->Object().SetActive(false); });
}

} // namespace Orvane::Framework::FadeKit
