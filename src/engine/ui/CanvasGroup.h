// Fades a rectangle together with all its descendants, or lets the pointer pass through them.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksPointer = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    REFLECT(CanvasGroup, (), alpha, blocksPointer);
};

} // namespace Engine
