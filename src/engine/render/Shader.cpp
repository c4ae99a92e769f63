#include "engine/render/Shader.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine {
namespace {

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

const char* FinalColor(MaskInteraction masking, FastPath fastPath) {
    if (masking == MaskInteraction::VisibleInsideMask)
        return "max(Shade(), 0.0) * texture(maskPicture, screen).a";
    if (masking == MaskInteraction::VisibleOutsideMask)
        return "max(Shade(), 0.0) * (1.0 - texture(maskPicture, screen).a)";
    return fastPath == FastPath::Allow ? "Shade()" : "max(Shade(), 0.0)"; // The fast path knows no max.
}

} // namespace

Platform::GpuProgram* Shader::OnDevice(Platform::GraphicsDevice& device, MaskInteraction masking) {
    auto& program = _programs.at(static_cast<std::size_t>(masking));
    if (!program && !_isBroken) {
        try {
            program = device.CreateProgram(kVertexShader,
                                           fmt::format(kFragmentShader, _source, FinalColor(masking, _fastPath)));
        } catch (const Platform::GraphicsError& error) {
            _isBroken = true;
            Log::Error(fmt::format("The shader {} does not compile: {}", _name, error.what()));
        }
    }
    return program.get();
}

} // namespace Engine
