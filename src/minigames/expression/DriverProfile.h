// One row of the driver table: the ranges of the five attributes that a driver accepts, all bounds inclusive.
#pragma once

#include <cstdint>
#include <string>

namespace Orvane {

struct DriverProfile {
    bool Matches(int A, int P, int R, int E, int T) const {
        return MinA <= A && A <= MaxA && MinP <= P && P <= MaxP && MinR <= R && R <= MaxR && MinE <= E && E <= MaxE &&
               MinT <= T && T <= MaxT;
    }

    std::string Name; ///< Shown on its button, and the second half of the node that tests it.
    std::int32_t MinA = 0;
    std::int32_t MaxA = 0;
    std::int32_t MinP = 0;
    std::int32_t MaxP = 0;
    std::int32_t MinR = 0;
    std::int32_t MaxR = 0;
    std::int32_t MinE = 0;
    std::int32_t MaxE = 0;
    std::int32_t MinT = 0;
    std::int32_t MaxT = 0;
    std::string QuindleFile; ///< Kept as it stands; nothing reads it.

    bool operator==(const DriverProfile&) const = default;
};

} // namespace Orvane
