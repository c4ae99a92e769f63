// Holds the indicator that turns while a scene loads.
#pragma once

#include "game/panels/IUIPanel.h"

namespace Orvane::UI {

class InfoPanel : public PlainPanel {
public:
    Ref<SceneObject> loading; ///< Optional.

    void ShowLoading() const { SetLoading(true); }
    void HideLoading() const { SetLoading(false); }

private:
    void SetLoading(bool isLoading) const {
        if (loading)
            loading->SetActive(isLoading);
    }

    REFLECT(InfoPanel, (), loading);
};

} // namespace Orvane::UI
