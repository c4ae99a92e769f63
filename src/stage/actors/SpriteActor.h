// An actor with one still picture to a state: "Sprite/<actor name>[<state>]". It begins in the state "Idle".
#pragma once

#include "stage/actors/AbsActor.h"

namespace Orvane {

class SpriteActor final : public AbsActor {
public:
    void ChangeState(const std::string& stateName) override;

private:
    void Init() override;

    REFLECT(SpriteActor, ());
};

} // namespace Orvane
