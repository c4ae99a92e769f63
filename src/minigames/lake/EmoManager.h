// The emotion view's system. It stands in the repair registry from its start, hides the view, and hands the view's two
// cameras to the CameraKit: "Emo", the way in, and "EmoDeep", the view itself, which draws with a camera of its own
// while the main camera is off. The Emo repair state shows and hides the view through it.
#pragma once

#include "framework/Basics.h"

namespace Orvane {

class EmoManager : public Component {
public:
    void OpenView() const;
    void CloseView() const;
    bool IsViewOpen() const { return emoView && emoView->IsActiveSelf(); }

    Ref<SceneObject> emoView; ///< The child "Emo View", found at start.

protected:
    void OnStart() override;

    REFLECT(EmoManager, ());
};

} // namespace Orvane
