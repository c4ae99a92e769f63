#include "repair/monitor/MessageBox.h"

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
    Show("NO SIGNAL", {0, 0, 1, 1}, "");
}

void MessageBox::SetWarning(const std::string& message) {
    Show("WARNING", {1, 0, 0, 1}, message);
}

void MessageBox::SetNormal(const std::string& message) {
    Show("NORMAL", {1, 0.55f, 0, 1}, message);
}

void MessageBox::OnWake() {
    if (Instance())
        Object().Destroy();
    else
        Service<FirstMessageBox>().box = this;
}

void MessageBox::Show(const std::string& status, Color color, const std::string& message) const {
    state->SetText(status);
    state->color = color;
    text->SetText(message);
    text->color = Color::White();
}

} // namespace Orvane
