/*
 * Runs one table of texts, case rules and expected results through ParseEnum to show which
 * spellings become an enum value.
 */
#include "engine/core/ParseEnum.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

enum class Look : std::uint8_t { Plain, DeepMemory, Sepia = 7 };
REFLECT_ENUM(Look, Plain, DeepMemory, Sepia);

TEST(ParseEnumTest, ANameMatchesInItsOwnCaseUnlessCaseIsIgnored) {
    struct Case {
        std::string_view text;
        LetterCase letterCase;
        std::optional<Look> expected;
    };
    // A number is accepted only if an enumerator has that value: "7" gives Sepia, while "2" gives
    // nothing. A name must match whole, so the prefix "Deep" and the overlong "plainx" both fail.
    const Case cases[] = {
        {"DeepMemory", LetterCase::Exact, Look::DeepMemory},
        {"deepmemory", LetterCase::Exact, std::nullopt},
        {"deepmemory", LetterCase::Ignored, Look::DeepMemory},
        {"DEEPMEMORY", LetterCase::Ignored, Look::DeepMemory},
        {"7", LetterCase::Ignored, Look::Sepia},
        {"2", LetterCase::Ignored, std::nullopt},
        {"Deep", LetterCase::Ignored, std::nullopt},
        {"", LetterCase::Ignored, std::nullopt},
        {"plainx", LetterCase::Ignored, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseEnum<Look>(c.text, c.letterCase), c.expected) << c.text;
}

} // namespace
} // namespace Engine
