/*
 * Turns the text of a shader file into device programs, one for each way of masking and each set
 * of floats held at 0 or 1. The constructor finds the float declarations once; at drawing,
 * OnDevice reads the material's values into a key and looks the program up by it. Only when there
 * is none yet is the source rewritten for that key, set into the fragment frame and compiled.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <regex>

namespace Engine {
namespace {

// Only gl_Position takes ySign, so the place where the mask is read stays the same whichever way
// up the target is. That place runs downwards: a clip y of 1 gives 0, and -1 gives 1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerColor;
uniform mat4 toClip;
uniform float ySign;
out vec2 uv;
out vec2 world;
out vec2 screen;
out vec4 tint;
void main() {
    vec4 clip = toClip * vec4(corner.xy, 0.0, 1.0);
    uv = corner.zw;
    world = corner.xy;
    screen = clip.xy * vec2(0.5, -0.5) + 0.5;
    tint = cornerColor;
    gl_Position = vec4(clip.x, clip.y * ySign, 0.0, 1.0);
}
)";

// This is a format string: the first slot takes the shader's source, the second the expression
// from FinalColor, and braces meant for GLSL are doubled. The #line makes errors count from the
// top of the shader file instead of this frame.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform sampler2D picture;
uniform sampler2D maskPicture;
uniform float time;
in vec2 uv;
in vec2 world;
in vec2 screen;
in vec4 tint;
out vec4 fragmentColor;
#line 1
{}
void main() {{ fragmentColor = {}; }}
)";

// The colour is premultiplied, so masking scales all four channels alike. A masked variant has the
// max and a texture read even for a shader that is allowed the fast path.
const char* FinalColor(MaskInteraction masking, FastPath fastPath) {
    if (masking == MaskInteraction::VisibleInsideMask)
        return "max(Shade(), 0.0) * texture(maskPicture, screen).a";
    if (masking == MaskInteraction::VisibleOutsideMask)
        return "max(Shade(), 0.0) * (1.0 - texture(maskPicture, screen).a)";
    return fastPath == FastPath::Allow ? "Shade()" : "max(Shade(), 0.0)"; // The fast path knows no max.
}

} // namespace

Shader::Shader(std::string name, std::string source, FastPath fastPath)
    : _name(std::move(name)), _source(std::move(source)), _fastPath(fastPath) {
    static const std::regex kFloat(R"(\buniform\s+(?:highp\s+|mediump\s+|lowp\s+)?float\s+(\w+)\s*;)");
    for (auto found = std::sregex_iterator(_source.begin(), _source.end(), kFloat); found != std::sregex_iterator();
         ++found)
        _floats.push_back(
            {found->str(1), static_cast<std::size_t>(found->position()), static_cast<std::size_t>(found->length())});
}

std::string Shader::VariantKey(const Material* values) const {
    std::string key;
    for (const Declaration& declared : _floats) {
        // Any value but 0 and 1 would do for a missing material: 0.5 makes every float 'u'. Values
        // of 0, 0.3 and 1 give the key "0u1".
        const float value = values ? values->GetFloat(declared.name) : 0.5f;
        key += value == 0 ? '0' : value == 1 ? '1' : 'u';
    }
    return key;
}

// Each constant takes the place of its declaration, on the same line, so that errors keep their line numbers.
std::string Shader::SourceOf(const std::string& key) const {
    std::string source = _source;
    // From the last to the first, since a replacement of another length shifts all that follows
    // it, and the recorded starts of earlier declarations must still hold.
    for (std::size_t index = _floats.size(); index-- > 0;) {
        if (key[index] == 'u')
            continue;
        const Declaration& declared = _floats[index];
        source.replace(declared.start, declared.length,
                       fmt::format("const float {} = {}.0;", declared.name, key[index]));
    }
    return source;
}

Platform::GpuProgram* Shader::OnDevice(Platform::GraphicsDevice& device, MaskInteraction masking,
                                       const Material* values) {
    if (_isBroken)
        return nullptr;
    const std::string key = VariantKey(values);
    auto& program = _programs.at(static_cast<std::size_t>(masking))[key];
    if (!program) {
        try {
            program = device.CreateProgram(kVertexShader,
                                           fmt::format(kFragmentShader, SourceOf(key), FinalColor(masking, _fastPath)));
        } catch (const Platform::GraphicsError& error) {
            // One variant that fails stops the whole shader, including the variants that did
            // compile; this keeps the error from being logged again for each key or frame.
            _isBroken = true;
            Log::Error(fmt::format("The shader {} does not compile: {}", _name, error.what()));
        }
    }
    return program.get();
}

} // namespace Engine
