/*
 * Takes a camera's world picture through custom passes and volume effects to its output. Begin and
 * End are a pair: Begin gathers the passes and volumes and borrows a texture for the world, and
 * End works through them. A null _color tells End that the world went straight to the output.
 * Otherwise _color is the picture so far, which RunEffect replaces with each result, while passes
 * reach it through the PassContext that this class implements.
 */
#include "engine/render/PostProcessing.h"

#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/scene/Roster.h"

#include <algorithm>

namespace Engine {

Surface PostProcessing::Begin(const Camera& camera, const Surface& output) {
    _output = output;
    _passes.clear();
    _volumes.clear();
    // Features add their passes even when the camera's postProcessing is off; that flag governs
    // the volumes alone.
    for (RenderFeature* feature : Roster<RenderFeature>::Members())
        Contain("A render feature failed", [&] { feature->AddPasses(camera, _passes); });
    if (camera.postProcessing)
        CollectVolumes(camera);
    _color = nullptr;
    _drawnAt = nullptr;
    if (_passes.empty() && _volumes.empty())
        return output;
    // A plain copy that comes first would only resample the world: the world drawn at its size gives the same picture
    // from a fraction of the pixels. A custom pass expects the world at the output's size.
    const VolumeProfile::Effect* first = _volumes.empty() ? nullptr : &_volumes.front()->profile->effects.front();
    // Front is valid because CollectVolumes leaves out profiles without effects. If such a copy
    // asks for 480 by 270 of an output of 1920 by 1080, the world is drawn with a sixteenth of the
    // pixels.
    if (_passes.empty() && first && !first->material.shader && first->enlarge == 0)
        _drawnAt = first;
    const glm::ivec2 size = _drawnAt ? _drawnAt->SizeFor(OutputSize(), OutputSize()) : OutputSize();
    // When the world stands in for the first effect's result, its texture takes that effect's
    // smoothing too.
    _color = &_targets.Borrow(size.x, size.y, _drawnAt ? Sampling{.smooth = _drawnAt->smooth} : Sampling());
    return Surface::Of(*_color);
}

void PostProcessing::End() {
    if (!_color)
        return;
    RunPasses(PassEvent::AfterTransparents);
    for (const Volume* volume : _volumes) {
        for (VolumeProfile::Effect& effect : volume->profile->effects) {
            // The world was drawn at this effect's size, so its work is done.
            if (&effect == _drawnAt)
                continue;
            // CollectVolumes lets in only weights above 0, so only the upper end can be cut here:
            // 1.5 becomes 1.
            effect.material.SetFloat("weight", Clamp01(volume->weight));
            // The volume is compared as well, because two volumes may share a profile and then the
            // same effect comes up twice.
            const bool isLast = &effect == &_volumes.back()->profile->effects.back() && volume == _volumes.back();
            // With any pass present the picture has to stay in _color, where a later pass can
            // reach it.
            if (isLast && effect.SizeFor(OutputSize(), ColorSize()) == OutputSize() && _passes.empty()) { // No copy.
                Copy(*_color, _output, &effect.material);
                return;
            }
            RunEffect(effect);
        }
    }
    RunPasses(PassEvent::AfterPostProcessing);
    // Stretches the picture to the output if the sizes differ, as when the world was drawn at the
    // only effect's size.
    Copy(*_color, _output, nullptr);
}

void PostProcessing::CollectVolumes(const Camera& camera) {
    const auto add = [&](Volume* volume) {
        // Kept in rising priority, so that a higher volume works on the result of the lower ones.
        // Equal priorities stay in the order they were added.
        if (volume->weight > 0 && volume->profile && !volume->profile->effects.empty())
            _volumes.insert(std::ranges::upper_bound(_volumes, volume->priority, {}, &Volume::priority), volume);
    };
    // A camera that names no volumes takes all unclaimed ones; one that names some takes only
    // those.
    if (camera.volumes.empty()) {
        for (Volume* volume : Roster<Volume>::Members())
            if (!volume->IsClaimed())
                add(volume);
        return;
    }
    for (const Ref<Volume>& volume : camera.volumes)
        if (volume && volume->IsLive())
            add(volume.Get());
}

void PostProcessing::RunPasses(PassEvent event) {
    for (ScreenPass* pass : _passes)
        if (pass->Event() == event)
            Contain("A screen pass failed", [&] { pass->Execute(*this); });
}

// Short of the last, an effect of a scale or of rows draws no more pixels than the picture it reads has: the next would
// only read them back.
void PostProcessing::RunEffect(const VolumeProfile::Effect& effect) {
    const glm::ivec2 wanted = effect.SizeFor(OutputSize(), ColorSize());
    // From a picture of 480 by 270, an effect that wants 1920 by 1080 still draws 480 by 270,
    // unless it enlarges.
    const glm::ivec2 size = effect.enlarge > 0 ? wanted : glm::min(wanted, ColorSize());
    Texture& result = _targets.Borrow(size.x, size.y, {.smooth = effect.smooth});
    Copy(*_color, result, &effect.material);
    // The old picture can go back now, because Copy ends in Cover, which flushes: no queued quad
    // reads it any more.
    _targets.Return(*std::exchange(_color, &result));
}

glm::ivec2 PostProcessing::OutputSize() const {
    return {_output.area.width, _output.area.height};
}

glm::ivec2 PostProcessing::ColorSize() const {
    return {_color->Width(), _color->Height()};
}

Texture& PostProcessing::Temporary() {
    return _targets.Borrow(_output.area.width, _output.area.height);
}

void PostProcessing::Copy(const Texture& source, Texture& target, const Material* material) {
    Copy(source, Surface::Of(target), material);
}

void PostProcessing::Copy(const Texture& source, const Surface& target, const Material* material) {
    _batch.Begin(target);
    // Set after Begin, which resets the style. Opaque blending replaces whatever a borrowed
    // texture still holds, so the target needs no clearing.
    _batch.style = {.material = material, .blend = Blend::Opaque};
    _batch.Cover(source);
}

} // namespace Engine
