/*
 * Shows a status as a translated word in its own colour, with a plain message in white. The three
 * public setters differ only in what they pass to Show. The first box to wake is held in a
 * service, where Instance finds it.
 */
#include "repair/monitor/MessageBox.h"

#include "engine/locale/LocalizedString.h"
#include "engine/text/Text.h"

namespace Orvane {
namespace {

struct FirstMessageBox {
    Ref<MessageBox> box;
};

} // namespace

Ref<MessageBox> MessageBox::Instance() {
    return Service<FirstMessageBox>().box;
}

void MessageBox::SetNull() {
    Show("readout.none", {0, 0, 1, 1}, "");
}

void MessageBox::SetWarning(const std::string& message) {
    Show("readout.warning", {1, 0, 0, 1}, message);
}

void MessageBox::SetNormal(const std::string& message) {
    Show("readout.normal", {1, 0.55f, 0, 1}, message);
}

void MessageBox::OnWake() {
    // The slot must be tested before it is written, or a second box would take the first one's
    // place.
    if (Instance())
        Object().Destroy();
    else
        Service<FirstMessageBox>().box = this;
}

// Needs both `state` and `text` wired in the scene. Without a LocalizedString the word stays as it
// was, but colour and message still change.
void MessageBox::Show(const std::string& statusKey, Color color, const std::string& message) const {
    // The status word is in the player's language; the figures below it are not words.
    if (const auto label = state->Object().Get<Engine::LocalizedString>())
        label->SetKey(statusKey);
    else
        Log::Warning("The readout's state has no LocalizedString for " + statusKey);
    state->color = color;
    text->SetText(message);
    text->color = Color::White();
}

} // namespace Orvane
