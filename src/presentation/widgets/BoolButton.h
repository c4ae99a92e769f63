// Gives the button beside it an on and an off look: the first image and the first localised text among its children
// follow a flag that its owner supplies. It looks at the flag shortly after each click, and when told to.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/Basics.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class LocalizedString;
} // namespace Engine

namespace Orvane {

struct BoolButtonData {
    std::string trueKey;
    std::shared_ptr<Engine::Sprite> trueSprite;
    std::string falseKey;
    std::shared_ptr<Engine::Sprite> falseSprite;

    REFLECT(BoolButtonData, (), trueKey, trueSprite, falseKey, falseSprite);
};

class BoolButton : public Component {
public:
    BoolButtonData data;
    std::function<bool()> getBool;

    Signal<>& OnClick();
    void FreshState();

private:
    void OnWake() override;
    void FindReferences();

    Ref<Engine::Image> _buttonImage;
    Ref<Engine::LocalizedString> _stringEvent;
    Ref<Engine::Button> _button;

    REFLECT(BoolButton, (), data);
};

} // namespace Orvane
