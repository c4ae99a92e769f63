// How lines move on: by a click, by themselves once read, or as fast as they come.
#pragma once

#include <cstdint>

namespace Orvane {

enum class AdvanceModeEnum : std::uint8_t { Default, Auto, Quick };

struct AdvanceMode {
    bool isAuto = false;
    bool isQuick = false;

    AdvanceModeEnum CurrentMode() const {
        if (isQuick)
            return AdvanceModeEnum::Quick;
        return isAuto ? AdvanceModeEnum::Auto : AdvanceModeEnum::Default;
    }
};

} // namespace Orvane
