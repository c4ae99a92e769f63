// The one bubble for lines of the Center role. The scene places and sizes it, and it shows no speaker.
#pragma once

#include "game/dialogue/TypedBubble.h"

namespace Orvane {

class CenterBubble : public TypedBubble {
public:
    ActorRole Role() const override { return ActorRole::Center; }
    int Idx() const override { return 0; }
    void ShowActorName(const Kit::CharacterVo& /*characterVo*/) override {}

    Ref<Engine::Typewriter> dialogText;

private:
    void OnWake() override {
        Attach(dialogText);
        Hide();
    }

    REFLECT(CenterBubble, (), dialogText);
};

} // namespace Orvane
