// The text of a shader file, compiled when it is first drawn with. The file defines `vec4 Shade()`, which gives a
// premultiplied colour; docs/content/picture.md lists what it may read.
#pragma once

#include "engine/render/DrawOrder.h"
#include "platform/GraphicsDevice.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {

class Shader {
public:
    /// `name` stands in error messages.
    Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}

    /// Null, after one logged error, if it does not compile.
    Platform::GpuProgram* OnDevice(Platform::GraphicsDevice& device, MaskInteraction masking);

private:
    std::string _name;
    std::string _source;
    std::array<std::shared_ptr<Platform::GpuProgram>, 3> _programs; ///< One for each way of masking.
    bool _isBroken = false;
};

} // namespace Engine
