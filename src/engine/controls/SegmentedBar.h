// A bar of `maxValue` segments, of which the first `currentValue` are lit. Each image's sprite is one segment.
#pragma once

#include "engine/ui/Image.h"

namespace Engine {

class SegmentedBar : public Component {
public:
    int maxValue = 10;
    Ref<Image> fill;
    Ref<Image> track; ///< Optional: the unlit segments, behind the fill.

    int CurrentValue() const { return currentValue; }
    /// Kept between 0 and `maxValue`.
    void SetCurrentValue(int value);

private:
    void OnEnable() override { SetCurrentValue(currentValue); }

    int currentValue = 0;

    REFLECT(SegmentedBar, (), maxValue, fill, track, currentValue);
};

} // namespace Engine
