/*
 * Hands the concrete component types of this folder to the type registry in a single call.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PerspectiveView.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"

namespace Engine {

void RegisterRenderTypes() {
    // RenderFeature and Renderer do not stand here: both are abstract, so no object of them can be
    // made.
    RegisterTypes<Camera, CameraStack, Light2D, LineRenderer, ParticleEmitter, PerspectiveView, RenderTarget,
                  SpriteMask, SpriteRenderer, Volume>();
}

} // namespace Engine
