/*
 * Makes serial IDs out of random hexadecimal digits.
 */
#include "engine/graph/GraphElement.h"

#include "engine/core/Random.h"

#include <array>

namespace Engine::Graph {

std::string NewSid() {
    static constexpr std::array<int, 4> kDashesBefore{8, 12, 16, 20};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string sid;
    for (int index = 0; index < 32; ++index) {
        if (std::ranges::find(kDashesBefore, index) != kDashesBefore.end())
            sid += '-';
        // The dash positions count digits, not characters. The drawn index must stay below 16,
        // where the array holds its closing null.
        sid += kDigits[Random::Range(0, 16)];
    }
    return sid;
}

} // namespace Engine::Graph
