/*
 * Stores shader parameters by name, in one map for numbers and one for textures. Floats, colours
 * and vectors all become flat lists of floats through SetNumbers, and the getters cut them up
 * again, so a value's type is not remembered. Bind passes both maps to the device.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>

namespace Engine {

bool Material::Has(std::string_view name) const {
    return _numbers.contains(name) || _textures.contains(name);
}

// The span looks into the stored list, so it holds only until that parameter is set again.
std::span<const float> Material::Numbers(std::string_view name) const {
    const auto found = _numbers.find(name);
    return found == _numbers.end() ? std::span<const float>() : found->second;
}

float Material::GetFloat(std::string_view name) const {
    const auto numbers = Numbers(name);
    return numbers.empty() ? 0 : numbers.front();
}

Color Material::GetColor(std::string_view name) const {
    const auto numbers = Numbers(name);
    // Fewer than four numbers count as no colour and give transparent black, so a parameter set by
    // SetFloat does too.
    return numbers.size() < 4 ? Color{0, 0, 0, 0} : Color{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<Vec4> Material::GetVectors(std::string_view name) const {
    std::vector<Vec4> vectors;
    // Takes four numbers at a time and drops a remainder: six numbers give one vector.
    for (auto rest = Numbers(name); rest.size() >= 4; rest = rest.subspan(4))
        vectors.emplace_back(rest[0], rest[1], rest[2], rest[3]);
    return vectors;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

void Material::SetNumbers(std::string_view name, std::span<const float> values) {
    auto found = _numbers.find(name);
    // The name is copied into a string only the first time. Later calls look it up as a view and
    // reuse the list's memory, which suits parameters that change every frame.
    if (found == _numbers.end())
        found = _numbers.try_emplace(std::string(name)).first;
    found->second.assign(values.begin(), values.end());
}

void Material::SetFloat(std::string_view name, float value) {
    SetNumbers(name, {&value, 1});
}

void Material::SetColor(std::string_view name, const Color& value) {
    SetNumbers(name, std::array{value.r, value.g, value.b, value.a});
}

void Material::SetVectors(std::string_view name, std::span<const Vec4> values) {
    static_assert(sizeof(Vec4) == 4 * sizeof(float));
    // Vectors are read as plain floats, three of them as twelve, which the assertion on their size
    // makes possible.
    SetNumbers(name, {reinterpret_cast<const float*>(values.data()), 4 * values.size()});
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (const auto found = _textures.find(name); found != _textures.end())
        found->second = std::move(texture);
    else
        _textures.emplace(name, std::move(texture));
}

void Material::Bind(Platform::GraphicsDevice& device) const {
    for (const auto& [name, numbers] : _numbers)
        device.SetUniform(name, numbers);
    for (const auto& [name, texture] : _textures) {
        // A texture that is null, or that gives nothing for this device, is passed over, although
        // Has still reports its name.
        if (const auto* onDevice = texture ? texture->OnDevice(device) : nullptr)
            device.SetTexture(name, *onDevice);
    }
}

} // namespace Engine
