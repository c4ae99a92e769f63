/*
 * Plays one-shots on hover and left press, and passes presses of any button on.
 */
#include "engine/controls/ControlSounds.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Control.h"

namespace Engine {

void ControlSounds::OnPointerEnter(const PointerEvent& /*event*/) {
    Play(hover);
}

void ControlSounds::OnPointerDown(const PointerEvent& event) {
    if (event.button == Key::MouseLeft)
        Play(press);
    PassOn();
}

void ControlSounds::Play(const std::string& soundEvent) const {
    // An empty name returns before the Control is looked up; otherwise one must be beside this
    // component.
    if (soundEvent.empty() || !Object().Get<Control>()->IsInteractable())
        return;
    const SoundInstance instance = Audio::Create(soundEvent);
    instance.Start();
    instance.Release();
}

} // namespace Engine
