// Shown when the story has ended. Its one button leads back to the title.
#pragma once

#include "game/panels/IUIPanel.h"

namespace Orvane::UI {

class EndPanel : public PlainPanel {
public:
    void Show() override;
    void Hide() override;

    static void BackToMain();
};

} // namespace Orvane::UI
