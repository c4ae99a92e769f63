// Gives the control beside it a sound for the pointer's arrival and one for a press. It takes no event from anyone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <string>

namespace Engine {

class ControlSounds : public Component, public PointerHandler {
public:
    std::string hover; ///< One-shot events; either may be empty.
    std::string press;

private:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void Play(const std::string& soundEvent) const;

    REFLECT(ControlSounds, (), hover, press);
};

} // namespace Engine
