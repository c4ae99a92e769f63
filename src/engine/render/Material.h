// How something is shaded: a shader, a way to blend, and the values of the shader's named parameters. A loaded material
// is shared by all who name it; copy it, or ask a renderer for its OwnMaterial(), to change it for one alone.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/core/Math.h"
#include "platform/GraphicsDevice.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Shader;
class Texture;
using Platform::Blend;

class Material {
public:
    static constexpr AssetKind kAssetKind{".material.json"};
    static std::shared_ptr<Material> Load(const AssetFile& file);

    /// Reading a parameter that was never set gives zero. One that the shader lacks is kept, and has no effect.
    bool Has(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::vector<Vec4> GetVectors(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    /// Also sets a parameter that the shader declares as int.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetVectors(std::string_view name, std::span<const Vec4> values);
    void SetNumbers(std::string_view name, std::span<const float> values);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// For the renderer: hands the parameters to the program in use.
    void Bind(Platform::GraphicsDevice& device) const;

    std::shared_ptr<Shader> shader; ///< None: the plain, fast sprite shader.
    Blend blend = Blend::Alpha;

private:
    std::span<const float> Numbers(std::string_view name) const;

    std::map<std::string, std::vector<float>, std::less<>> _numbers;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

} // namespace Engine
