/*
 * Sets the material's parameters and then draws the camera's picture through it, by way of a
 * temporary texture. The pass has its own copy of the numbers but shares the material and the
 * glass texture with the settings.
 */
#include "presentation/effects/BrokenGlassPass.h"

#include "engine/core/Format.h"
#include "framework/Basics.h"

namespace Orvane {

BrokenGlassPass::BrokenGlassPass(const BrokenGlassSettings& settings)
    : ScreenPass(settings.RenderPassEvent),
      _material(settings.Material),
      _glassTexture(settings.GlassTexture),
      _value(settings.Value),
      _bullets{settings.Bullet_1, settings.Bullet_2,  settings.Bullet_3,  settings.Bullet_4,
               settings.Bullet_5, settings.Bullet_6,  settings.Bullet_7,  settings.Bullet_8,
               settings.Bullet_9, settings.Bullet_10, settings.Bullet_11, settings.Bullet_12} {}

void BrokenGlassPass::Execute(Engine::PassContext& context) {
    if (!_material || !_glassTexture) {
        Log::Error(_material ? "BrokenGlassPass: GlassTexture is null!" : "BrokenGlassPass: Material is null!");
        return;
    }
    Setup(context.CameraColor());
    SetParameters();
    Engine::Texture& temporary = context.Temporary();
    // The draw reads the picture, so it can't write to it as well: the result goes to the
    // temporary texture, and a plain copy brings it back.
    context.Copy(*_source, temporary, _material.get());
    context.Copy(temporary, *_source, nullptr);
}

void BrokenGlassPass::SetParameters() const {
    _material->SetTexture("_MainTex2", _glassTexture);
    _material->SetFloat("_Value", _value);
    std::string line = Engine::Format("BrokenGlassPass Parameters - Value: {0}", _value);
    // Shader names count from 1: element 0 sets _Bullet_1 and element 11 sets _Bullet_12.
    for (int number = 1; const float bullet : _bullets) {
        _material->SetFloat(Engine::Format("_Bullet_{0}", number), bullet);
        line += Engine::Format(", Bullet_{0}: {1}", number++, bullet);
    }
    Log::Info(line);
}

} // namespace Orvane
