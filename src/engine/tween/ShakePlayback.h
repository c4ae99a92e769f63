// The tween behind a shake: a zigzag of random offsets from the local position. It adds to whatever else moves the
// transform, and takes its offset back however it ends, so that no number of shakes makes anything drift.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenPlayback.h"

#include <vector>

namespace Engine {

class SceneObject;

class ShakePlayback final : public TweenPlayback {
public:
    ShakePlayback(SceneObject& target, float duration, float strength, int vibrato, float randomness);

private:
    void Show(double seconds, double progress) override;
    void OnEnded() override { SetOffset({}); }
    void SetOffset(Vec2 offset);

    Ref<SceneObject> _target;
    std::vector<Vec2> _corners; // The first and the last are zero.
    Vec2 _offset{};
};

} // namespace Engine
