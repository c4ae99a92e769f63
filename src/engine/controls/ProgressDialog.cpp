/*
 * Clamps the progress and shows it twice: 45.7 fills 0.457 of the bar and reads 45%.
 */
#include "engine/controls/ProgressDialog.h"

namespace Engine {

void ProgressDialog::SetProgress(float percent) {
    _progress = std::clamp(percent, 0.0f, 100.0f);
    if (bar)
        bar->fillAmount = _progress / 100;
    if (percentage)
        percentage->SetText(std::to_string(static_cast<int>(_progress)) + '%');
}

} // namespace Engine
