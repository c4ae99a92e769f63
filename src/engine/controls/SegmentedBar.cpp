/*
 * Shows a count as a share of the image: 3 of 10 fills 0.3.
 */
#include "engine/controls/SegmentedBar.h"

namespace Engine {

void SegmentedBar::SetCurrentValue(int value) {
    // At least 1, so that the division below never meets zero.
    const int count = std::max(maxValue, 1);
    currentValue = std::clamp(value, 0, count);
    const auto light = [count](Image& image, int lit) {
        image.mode = ImageMode::Filled;
        image.segments = count;
        image.fillAmount = static_cast<float>(lit) / static_cast<float>(count);
    };
    light(*fill, currentValue);
    if (track)
        light(*track, count);
}

} // namespace Engine
