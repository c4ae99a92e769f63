/*
 * Picks the size an effect draws at, finds effects by name, and keeps a volume in the roster while
 * it is enabled.
 */
#include "engine/render/Volume.h"

#include "engine/scene/Roster.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::ivec2 VolumeProfile::Effect::SizeFor(glm::ivec2 output, glm::ivec2 read) const {
    if (enlarge > 0)
        return read * enlarge;
    if (rows == 0)
        return Vec2(output) * scale;
    // 100 rows of a 1366 by 768 output give 177.86, so 178 columns; a very narrow output can round
    // to 0, hence the floor of 1 below.
    const float columns = std::round(static_cast<float>(rows * output.x) / static_cast<float>(output.y));
    return {std::max(1, static_cast<int>(columns)), rows};
}

Material* VolumeProfile::Find(std::string_view name) {
    const auto found = std::ranges::find(effects, name, &Effect::name);
    return found == effects.end() ? nullptr : &found->material;
}

void Volume::OnEnable() {
    Roster<Volume>::Join(*this);
}

void Volume::OnDisable() {
    Roster<Volume>::Leave(*this);
}

} // namespace Engine
