// How shaders, materials and volume profiles are read.
#include "engine/assets/Assets.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"

namespace Platform {
// The names that a file can give for `blend`.
REFLECT_ENUM(Blend, Alpha, Additive, Multiply, Opaque);
} // namespace Platform

namespace Engine {
namespace {

// The form of the value chooses its type, as the file names none: 2 is a float, a text is a
// colour, [[1, 2, 3, 4]] is a list of vectors and [1, 2, 3] is plain numbers. An empty list has no
// first item to look at, so it is tested before Front and ends as plain numbers.
void ReadParameter(const DataNode& node, std::string_view name, Material& material) {
    if (node.IsNumber())
        material.SetFloat(name, node.AsFloat());
    else if (node.IsText())
        material.SetColor(name, Read<Color>(node));
    else if (!node.Items().empty() && node.Items().front().IsList())
        material.SetVectors(name, Read<std::vector<Vec4>>(node));
    else
        material.SetNumbers(name, Read<std::vector<float>>(node));
}

// Serves both material files and the effects of a volume profile. What is absent keeps its
// default, so an empty node gives the plain sprite shader with alpha blending. The callers check
// for unknown names, as their lists differ.
Material ReadMaterial(const DataNode& node) {
    Material material;
    ReadIfPresent(node, "shader", material.shader);
    ReadIfPresent(node, "blend", material.blend);
    if (const auto parameters = node.Find("parameters"))
        for (const auto& [name, value] : parameters->Members())
            ReadParameter(value, name, material);
    if (const auto textures = node.Find("textures"))
        for (const auto& [name, address] : textures->Members())
            material.SetTexture(name, Read<std::shared_ptr<Texture>>(address));
    return material;
}

VolumeProfile::Effect ReadEffect(const DataNode& node) {
    // `blend` is not in this list, though ReadMaterial would read it: an effect keeps the default.
    node.AllowOnly({"name", "scale", "rows", "enlarge", "smooth", "shader", "parameters", "textures"});
    VolumeProfile::Effect effect{.name = node["name"].AsText(), .material = ReadMaterial(node)};
    ReadIfPresent(node, "scale", effect.scale);
    // 1 passes and 0 does not.
    if (effect.scale <= 0 || effect.scale > 1)
        node["scale"].Fail("expected a number above 0, up to 1");
    ReadIfPresent(node, "rows", effect.rows);
    // Zero is refused only when the file states it; an absent `rows` may leave zero in place.
    // `enlarge` below follows the same rule.
    if (effect.rows < 0 || (node.Find("rows") && effect.rows == 0))
        node["rows"].Fail("expected a whole number above 0");
    if (node.Find("rows") && node.Find("scale"))
        node["rows"].Fail("expected rows or a scale, not both");
    ReadIfPresent(node, "enlarge", effect.enlarge);
    if (effect.enlarge < 0 || (node.Find("enlarge") && effect.enlarge == 0))
        node["enlarge"].Fail("expected a whole number above 0");
    // `rows`, `scale` and `enlarge` exclude one another, so at most one of them can be given.
    if (node.Find("enlarge") && (node.Find("rows") || node.Find("scale")))
        node["enlarge"].Fail("expected to enlarge in place of rows or a scale");
    ReadIfPresent(node, "smooth", effect.smooth);
    return effect;
}

} // namespace

std::shared_ptr<Shader> Shader::Load(const AssetFile& file) {
    return std::make_shared<Shader>(file.name, file.ReadBytes());
}

std::shared_ptr<Material> Material::Load(const AssetFile& file) {
    const DataDocument document = file.ReadDocument();
    const DataNode root(document);
    // Checked before anything is read, so a misspelt name is reported rather than ignored.
    root.AllowOnly({"shader", "blend", "parameters", "textures"});
    return std::make_shared<Material>(ReadMaterial(root));
}

std::shared_ptr<VolumeProfile> VolumeProfile::Load(const AssetFile& file) {
    const DataDocument document = file.ReadDocument();
    const DataNode root(document);
    root.AllowOnly({"effects"});
    auto profile = std::make_shared<VolumeProfile>();
    // The effects keep the order of the file.
    for (const DataNode& effect : root["effects"].Items())
        profile->effects.push_back(ReadEffect(effect));
    return profile;
}

} // namespace Engine
