// The text of a shader file, compiled when it is first drawn with. The file defines `vec4 Shade()`, which gives a
// premultiplied colour; docs/content/picture.md lists what it may read.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/render/DrawOrder.h"
#include "platform/GraphicsDevice.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {

/// Mesa 22's fast software path takes any shader that is simple enough, and draws some of them wrong: it ignores
/// swizzles and misreads an interpolated colour. Only the few that are known to work may take it.
enum class FastPath : bool { Avoid, Allow };

class Shader {
public:
    static constexpr AssetKind kAssetKind{".glsl"};
    static std::shared_ptr<Shader> Load(const AssetFile& file);

    /// `name` stands in error messages.
    Shader(std::string name, std::string source, FastPath fastPath = FastPath::Avoid)
        : _name(std::move(name)), _source(std::move(source)), _fastPath(fastPath) {}

    /// Null, after one logged error, if it does not compile.
    Platform::GpuProgram* OnDevice(Platform::GraphicsDevice& device, MaskInteraction masking);

private:
    std::string _name;
    std::string _source;
    FastPath _fastPath;
    std::array<std::shared_ptr<Platform::GpuProgram>, 3> _programs; ///< One for each way of masking.
    bool _isBroken = false;
};

} // namespace Engine
