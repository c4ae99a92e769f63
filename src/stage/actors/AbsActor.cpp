/*
 * Keeps an actor's sprite and its shared record in step: slot and alpha changes are written to
 * both. Both public Init overloads end in the same path, which differs only in where the record
 * comes from.
 */
#include "stage/actors/AbsActor.h"

#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"

namespace Orvane {

void AbsActor::Init(std::string actorName, const ActorSlot& slot) {
    auto data = std::make_shared<ActorData>();
    data->actorName = std::move(actorName);
    data->slotName = slot.slotName;
    Init(std::move(data), slot);
}

void AbsActor::Init(std::shared_ptr<ActorData> data, const ActorSlot& slot) {
    actorData = std::move(data);
    // Virtual, so a derived actor's setup runs here. It needs the record set above, and SetSlot
    // needs the sprite renderer that it fetches.
    Init();
    SetSlot(slot);
}

void AbsActor::Init() {
    Object().SetName(ActorName());
    spriteRenderer = Object().Get<Engine::SpriteRenderer>();
    spriteRenderer->color.a = Engine::Clamp01(actorData->alpha);
}

bool AbsActor::HasState() const {
    return !Engine::Trim(actorData->stateName).empty();
}

Routine AbsActor::ChangeStateAsync(std::string stateName) {
    ChangeState(stateName);
    co_return;
}

void AbsActor::SetSlot(const ActorSlot& slot) {
    Transform().SetPosition(slot.Position());
    spriteRenderer->sortingOrder = slot.sortingOrder;
    spriteRenderer->sortingLayer = slot.sortingLayer;
    actorData->slotName = slot.slotName;
}

void AbsActor::SetAlpha(int alpha) {
    // A fade still running would go on writing the alpha and undo this value.
    _fade.Kill();
    spriteRenderer->color.a = actorData->alpha = static_cast<float>(alpha);
}

Routine AbsActor::FadeTo(float alpha, float duration) {
    _fade.Kill();
    // Noted before the fade starts, so a save halfway through a fade from 1 to 0 keeps 0, not 0.5.
    actorData->alpha = alpha;
    _fade = Engine::Tweens::Fade(*spriteRenderer, alpha, duration);
    co_await _fade;
}

} // namespace Orvane
