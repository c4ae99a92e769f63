// The text of a shader file, compiled when it is first drawn with. The file defines `vec4 Shade()`, which gives a
// premultiplied colour; docs/content/picture.md lists what it may read.
//
// Each `uniform float` that a material holds at 0 or 1 is compiled in as a constant, one program for each such set.
// The software renderer runs both sides of a branch on a uniform, and the maths that a parameter at rest multiplies
// away; with a constant, the compiler drops them, so an effect that is switched off costs nothing.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/render/DrawOrder.h"
#include "platform/GraphicsDevice.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Material;

/// Mesa 22's fast software path takes any shader that is simple enough, and draws some of them wrong: it ignores
/// swizzles and misreads an interpolated colour. Only the few that are known to work may take it.
enum class FastPath : bool { Avoid, Allow };

class Shader {
public:
    static constexpr AssetKind kAssetKind{".glsl"};
    static std::shared_ptr<Shader> Load(const AssetFile& file);

    /// `name` stands in error messages.
    Shader(std::string name, std::string source, FastPath fastPath = FastPath::Avoid);

    /// The program for the parameters of `values` (none: all of them uniforms). Null, after one logged error, if it
    /// does not compile.
    Platform::GpuProgram* OnDevice(Platform::GraphicsDevice& device, MaskInteraction masking,
                                   const Material* values = nullptr);

private:
    struct Declaration {
        std::string name;
        std::size_t start = 0;
        std::size_t length = 0;
    };

    std::string VariantKey(const Material* values) const;
    std::string SourceOf(const std::string& key) const;

    std::string _name;
    std::string _source;
    FastPath _fastPath;
    std::vector<Declaration> _floats; ///< In the order of the source.
    /// One for each way of masking, and within it for each key: a character for each float, '0', '1' or 'u'.
    std::array<std::map<std::string, std::shared_ptr<Platform::GpuProgram>, std::less<>>, 3> _programs;
    bool _isBroken = false;
};

} // namespace Engine
