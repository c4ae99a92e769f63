/*
 * Refills a countdown on Show and hides at zero, leaving the fade to Popup.
 */
#include "engine/controls/Notification.h"

#include "engine/core/Time.h"

namespace Engine {

void Notification::Show() {
    _timeLeft = duration;
    Popup::Show();
}

void Notification::OnFrame() {
    _timeLeft -= Time::Delta();
    if (_timeLeft <= 0)
        Hide();
    Popup::OnFrame();
}

} // namespace Engine
