// A pop-up with a bar that its owner fills, and hides when the work is done.
#pragma once

#include "engine/controls/Popup.h"
#include "engine/ui/Image.h"

namespace Engine {

class ProgressDialog : public Popup {
public:
    Ref<Image> bar;       ///< A filled image.
    Ref<Text> percentage; ///< Optional.

    /// From 0 to 100.
    float Progress() const { return _progress; }
    void SetProgress(float percent);

private:
    float _progress = 0;

    REFLECT(ProgressDialog, (Popup), bar, percentage);
};

} // namespace Engine
