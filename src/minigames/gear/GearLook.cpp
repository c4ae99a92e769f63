/*
 * After the frame's updates, copies the gear's sprite and size to its side and shadow, and picks
 * drawing order and shadow offset by whether the gear is on its shaft.
 */
#include "minigames/gear/GearLook.h"

#include "engine/render/SpriteRenderer.h"
#include "minigames/gear/Gear.h"

namespace Orvane {
namespace {

constexpr Vec2 kSideOffset{0.02f, -0.06f};
constexpr Vec2 kShadowOffset{0.1f, -0.17f};
constexpr Vec2 kLiftedShadowOffset{0.24f, -0.4f};
constexpr float kRingMargin = 0.24f;

} // namespace

void GearLook::OnWake() {
    _gear = Object().Get<Gear>();
    _face = Object().Get<Engine::SpriteRenderer>();
    _seatedOrder = _face->sortingOrder;
}

void GearLook::OnAfterFrame() {
    const bool isSeated = _gear->IsOnShaft();
    // Must come before PlaceCopy, which counts down from the face's order: with the face at 10,
    // the side gets 9 and the shadow 8.
    _face->sortingOrder = isSeated ? _seatedOrder : liftedOrder;
    PlaceCopy(*side, kSideOffset, 1);
    PlaceCopy(*shadow, isSeated ? kShadowOffset : kLiftedShadowOffset, 2);
    ring->size = _face->size + kRingMargin;
    ring->SetEnabled(_isHovered && isSeated && _gear->IsActive() && _gear->IsAvailable());
}

void GearLook::PlaceCopy(Engine::SpriteRenderer& copy, Vec2 offset, int orderBelow) const {
    copy.sprite = _face->sprite;
    copy.size = _face->size;
    copy.sortingOrder = _face->sortingOrder - orderBelow;
    copy.Transform().SetPosition(Vec2(Transform().Position()) + offset);
}

} // namespace Orvane
