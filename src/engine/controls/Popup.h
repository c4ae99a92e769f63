// A window with a title and a description that fades in when shown and out when hidden, in unscaled time. Its object
// is active from Show until it has faded out.
#pragma once

#include "engine/text/Text.h"

#include <string>

namespace Engine {

class Popup : public Component {
public:
    Ref<Text> title; ///< Each of these three is optional.
    Ref<Text> description;
    Ref<UiRect> window; ///< Grows to its full size as the whole fades in.
    float fadeDuration = 0.2f;

    void SetTitle(std::string text);
    void SetDescription(std::string text);

    virtual void Show();
    void Hide();
    /// From Show to Hide.
    bool IsShown() const { return _isShown; }

protected:
    void OnFrame() override;

private:
    void ShowPresence();

    float _presence = 0;
    bool _isShown = false;

    REFLECT(Popup, (), title, description, window, fadeDuration, Hide);
};

} // namespace Engine
