// The volumes and custom passes of one camera's picture. When there are any, the world is drawn into a texture of its
// own, from which they carry it to the camera's surface. That texture is smaller when the first effect only shrinks the
// picture: the world is then drawn at that effect's size in its place.
#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/TargetPool.h"
#include "engine/render/Volume.h"

#include <vector>

namespace Engine {

class PostProcessing final : private PassContext {
public:
    PostProcessing(QuadBatch& batch, TargetPool& targets) : _batch(batch), _targets(targets) {}

    /// Gives the surface to draw the world to: `output` itself if nothing is to be done.
    Surface Begin(const Camera& camera, const Surface& output);
    void End();

private:
    Texture& CameraColor() override { return *_color; }
    Texture& Temporary() override;
    void Copy(const Texture& source, Texture& target, const Material* material) override;

    void CollectVolumes(const Camera& camera);
    void RunPasses(PassEvent event);
    void RunEffect(const VolumeProfile::Effect& effect);
    glm::ivec2 OutputSize() const;
    glm::ivec2 ColorSize() const; ///< Of the picture so far.
    void Copy(const Texture& source, const Surface& target, const Material* material);

    QuadBatch& _batch;
    TargetPool& _targets;
    Surface _output;
    Texture* _color = nullptr;
    const VolumeProfile::Effect* _drawnAt = nullptr; ///< The first effect, when the world was drawn at its size.
    std::vector<ScreenPass*> _passes;
    std::vector<Volume*> _volumes;
};

} // namespace Engine
