// Fades an image in to opaque white, or out to transparent black. Each fade activates the image's object first, and a
// fade out deactivates it at the end. Fades that run at once add their changes.
#pragma once

#include "engine/ui/Graphic.h"
#include "framework/Basics.h"

namespace Orvane::Framework::FadeKit {

Routine FadeInAsync(Ref<Engine::Graphic> image, float duration);
void FadeIn(Ref<Engine::Graphic> image, float duration);
/// Deactivates the image even if the tween is killed.
Routine FadeOutAsync(Ref<Engine::Graphic> image, float duration);
/// Leaves the image active if the tween is killed.
void FadeOut(Ref<Engine::Graphic> image, float duration);

} // namespace Orvane::Framework::FadeKit
