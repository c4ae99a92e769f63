// Gives a flat, turning gear its depth: a darker side and a shadow that fall the same way however it turns. It lifts
// the gear over the others while it is off its shaft, and rings one that the pointer could take.
#pragma once

#include "engine/ui/PointerEvent.h"
#include "framework/Basics.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orvane {

class Gear;

class GearLook : public Component, public Engine::PointerHandler {
private:
    void OnWake() override;
    void OnAfterFrame() override;
    void OnPointerEnter(const Engine::PointerEvent& /*event*/) override { _isHovered = true; }
    void OnPointerExit(const Engine::PointerEvent& /*event*/) override { _isHovered = false; }

    void PlaceCopy(Engine::SpriteRenderer& copy, Vec2 offset, int orderBelow) const;

    Ref<Engine::SpriteRenderer> side;
    Ref<Engine::SpriteRenderer> shadow;
    Ref<Engine::SpriteRenderer> ring;
    int liftedOrder = 0;

    Ref<Gear> _gear;
    Ref<Engine::SpriteRenderer> _face;
    int _seatedOrder = 0;
    bool _isHovered = false;

    REFLECT(GearLook, (), side, shadow, ring, liftedOrder);
};

} // namespace Orvane
