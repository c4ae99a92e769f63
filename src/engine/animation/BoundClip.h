// A clip together with the objects and components that its tracks lead to from one root. It shares the clip's asset and
// only refers to the targets: one that is destroyed is passed over.
#pragma once

#include "engine/animation/Clip.h"

#include <memory>

namespace Engine {

class BoundClip {
public:
    /// Logs an error for each track that leads nowhere.
    BoundClip(std::shared_ptr<const Clip> clip, SceneObject& root);

    const Clip& Source() const { return *_clip; }
    /// Switching an object on runs game code, which may do anything: the caller keeps this alive meanwhile.
    void Show(float time) const;

private:
    std::shared_ptr<const Clip> _clip;
    std::vector<Ref<Tracked>> _targets; // One for each track.
};

} // namespace Engine
