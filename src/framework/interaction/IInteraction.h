// A part that the player points at, presses and drags. It stands on one object with an EventTriggerEx.
#pragma once

#include "engine/scene/SceneObject.h"

namespace Orvane::Framework {

class IInteraction {
public:
    virtual ~IInteraction() = default;

    virtual bool IsActive() const = 0;
    /// Whether it may be pressed now.
    virtual bool IsAvailable() const = 0;
    virtual Engine::SceneObject& GetSceneObject() const = 0;
};

} // namespace Orvane::Framework
