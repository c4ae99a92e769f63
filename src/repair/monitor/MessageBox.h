// A two-line status readout: a word from the UIText table, and a message.
// A scene has one: a second removes its own object.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"

#include <string>

namespace Engine {
class Text;
} // namespace Engine

namespace Orvane {

class MessageBox : public Component {
public:
    /// The first that woke, while it lives.
    static Ref<MessageBox> Instance();

    void SetNull();
    void SetWarning(const std::string& message);
    void SetNormal(const std::string& message);

    Ref<Engine::Text> state;
    Ref<Engine::Text> text;

private:
    void OnWake() override;
    void OnStart() override { SetNull(); }
    void Show(const std::string& statusKey, Color color, const std::string& message) const;

    REFLECT(MessageBox, (), state, text, SetNull, SetWarning, SetNormal);
};

} // namespace Orvane
