/*
 * Shows one of two sprites and text keys, as getBool answers. OnWake ties a delayed FreshState to
 * the click; OnClick and FreshState both look up their references first, so neither depends on
 * OnWake having run.
 */
#include "presentation/widgets/BoolButton.h"

#include "engine/locale/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utility/CommonUtil.h"

namespace Orvane {
namespace {

/// Milliseconds in which the owner's own listeners change the flag.
constexpr int kRefreshDelay = 100;

} // namespace

Signal<>& BoolButton::OnClick() {
    FindReferences();
    return _button->clicked;
}

void BoolButton::FreshState() {
    if (!getBool)
        return;
    FindReferences();
    const bool isOn = getBool();
    // Image and text are each optional, while OnClick cannot do without the button.
    if (_buttonImage)
        _buttonImage->SetSprite(isOn ? data.trueSprite : data.falseSprite);
    if (_stringEvent)
        _stringEvent->SetKey(isOn ? data.trueKey : data.falseKey);
}

void BoolButton::OnWake() {
    OnClick().Connect(*this, [this] { Utility::CommonUtil::Delay(*this, kRefreshDelay, [this] { FreshState(); }); });
}

void BoolButton::FindReferences() {
    // Once the button is found, the children are not searched again.
    if (_button)
        return;
    _button = Object().Get<Engine::Button>();
    _buttonImage = Object().GetInChildren<Engine::Image>();
    _stringEvent = Object().GetInChildren<Engine::LocalizedString>();
}

} // namespace Orvane
