#include "engine/render/Volume.h"

#include "engine/scene/Roster.h"

#include <algorithm>

namespace Engine {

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
