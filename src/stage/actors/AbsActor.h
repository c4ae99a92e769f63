// A character on stage: one sprite that stands in a slot, has a named state and can be shown, hidden and faded.
// Whatever happens to it is noted in its record, which it shares with the manager's save data.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "stage/actors/ActorSlot.h"

namespace Orvane {

class AbsActor : public Component {
public:
    /// A new actor, which is invisible.
    void Init(std::string actorName, const ActorSlot& slot);
    /// An actor as its record describes it.
    void Init(std::shared_ptr<ActorData> data, const ActorSlot& slot);

    const std::string& ActorName() const { return actorData->actorName; }
    const std::string& SlotName() const { return actorData->slotName; }

    virtual void ChangeState(const std::string& stateName) = 0;
    /// Also waits for as long as the state takes to play.
    virtual Routine ChangeStateAsync(std::string stateName);

    void SetSlot(const ActorSlot& slot);

    void Show() { SetAlpha(1); }
    void Hide() { SetAlpha(0); }
    void SetAlpha(int alpha);
    Routine FadeInAsync(float duration) { return FadeTo(1, duration); }
    Routine FadeOutAsync(float duration) { return FadeTo(0, duration); }

    std::shared_ptr<ActorData> actorData;

protected:
    /// Runs once the record is there. Overrides call this one.
    virtual void Init();
    bool HasState() const;

    Ref<Engine::SpriteRenderer> spriteRenderer;

private:
    Routine FadeTo(float alpha, float duration);

    Engine::Tween _fade;
};

} // namespace Orvane
