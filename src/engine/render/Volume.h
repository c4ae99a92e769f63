// Post-processing: while enabled and of a weight above 0, a volume runs the effects of its profile over the world's
// picture. Screen canvases are drawn afterwards.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A shared asset: full-screen materials, run in order. Each shader reads the volume's weight as `weight`.
struct VolumeProfile {
    struct Effect {
        std::string name;
        Material material;
        float scale = 1; ///< Of the picture's size, to draw at: a blur is far cheaper at 0.25.
        /// Draws at this many rows, and as many columns as keep its pixels nearest to square, in place of the scale: a
        /// look made of cells reads the picture once to a cell, and the pass after it reads each cell's pixel.
        int rows = 0;
        /// Draws each pixel of the picture it reads as so many pixels square, in place of the scale or the rows: a look
        /// of cells draws each cell's few pixels, and what reads them blows them up.
        int enlarge = 0;
        /// Whether what reads its picture filters it. A look of cells that is blown up keeps its edges sharp without.
        bool smooth = true;

        /// What it draws at, for a picture of the output's size and one that it reads of the other.
        glm::ivec2 SizeFor(glm::ivec2 output, glm::ivec2 read) const;
    };

    static constexpr AssetKind kAssetKind{".profile.json"};
    static std::shared_ptr<VolumeProfile> Load(const AssetFile& file);

    /// Null if the profile has no such effect.
    Material* Find(std::string_view name);

    std::vector<Effect> effects;
};

class Volume : public Component {
public:
    std::shared_ptr<VolumeProfile> profile;
    float weight = 1; ///< 0 to 1.
    int priority = 0; ///< The lowest runs first.

    /// A camera lists it among its own: from now on it runs only on the cameras that list it.
    void ClaimForOneCamera() { _isClaimed = true; }
    bool IsClaimed() const { return _isClaimed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isClaimed = false;

    REFLECT(Volume, (), profile, weight, priority);
};

} // namespace Engine
