// A full-screen pass that draws the camera's picture through a broken-glass material.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>

namespace Orvane {

struct BrokenGlassSettings {
    std::shared_ptr<Engine::Material> Material;
    std::shared_ptr<Engine::Texture> GlassTexture;
    float Value = 1; ///< Of all the damage, from 0 to 1.
    // How far each impact has spread, from 0 to 1.
    float Bullet_1 = 1, Bullet_2 = 1, Bullet_3 = 1, Bullet_4 = 1, Bullet_5 = 1, Bullet_6 = 1;
    float Bullet_7 = 1, Bullet_8 = 1, Bullet_9 = 1, Bullet_10 = 1, Bullet_11 = 1, Bullet_12 = 1;
    Engine::PassEvent RenderPassEvent = Engine::PassEvent::AfterTransparents;

    REFLECT(BrokenGlassSettings, (), Material, GlassTexture, Value, Bullet_1, Bullet_2, Bullet_3, Bullet_4, Bullet_5,
            Bullet_6, Bullet_7, Bullet_8, Bullet_9, Bullet_10, Bullet_11, Bullet_12, RenderPassEvent);
};

class BrokenGlassPass final : public Engine::ScreenPass {
public:
    /// Copies the settings: they never change afterwards.
    explicit BrokenGlassPass(const BrokenGlassSettings& settings);

    /// The picture to work on. Execute sets it to the camera's.
    void Setup(Engine::Texture& source) { _source = &source; }
    void Execute(Engine::PassContext& context) override;

private:
    void SetParameters() const;

    std::shared_ptr<Engine::Material> _material;
    std::shared_ptr<Engine::Texture> _glassTexture;
    Engine::Texture* _source = nullptr; ///< Lent by the renderer for one picture.
    float _value;
    std::array<float, 12> _bullets;
};

} // namespace Orvane
