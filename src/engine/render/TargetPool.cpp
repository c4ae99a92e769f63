/*
 * Lends textures by size and sampling, and makes one only when no free one matches. Return frees a
 * texture for another loan within the same picture; EndPicture ends all loans and drops what was
 * not borrowed since the last one.
 */
#include "engine/render/TargetPool.h"

#include <algorithm>

namespace Engine {

Texture& TargetPool::Borrow(int width, int height, Sampling sampling) {
    const PixelRect wanted{0, 0, std::max(width, 1), std::max(height, 1)};
    auto found = std::ranges::find_if(_targets, [&](const Target& target) {
        const Sampling has = target.texture.GetSampling();
        return !target.isLent && target.texture.Whole() == wanted && has.smooth == sampling.smooth &&
               has.repeat == sampling.repeat;
    });
    // A list, so that textures already lent stay where they are when another is added.
    if (found == _targets.end())
        found = _targets.insert(found, {Texture(wanted.width, wanted.height, sampling)});
    found->isLent = found->wasUsed = true;
    return found->texture;
}

void TargetPool::Return(const Texture& texture) {
    for (Target& target : _targets)
        if (&target.texture == &texture)
            target.isLent = false;
}

void TargetPool::EndPicture() {
    // Return leaves wasUsed set, so a texture given back early still survives into the next
    // picture.
    _targets.remove_if([](const Target& target) { return !target.wasUsed; });
    for (Target& target : _targets)
        target.isLent = target.wasUsed = false;
}

} // namespace Engine
