/*
 * Checks the filling of numbered placeholders with numbers, texts and dates, and the strict
 * parsing of numbers.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Engine {
namespace {

TEST(FormatTest, NumbersTextsAndMalformedPlaceholders) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", 2), "2 a 2");
    EXPECT_EQ(Format("{0} {1}", 0.1f, true), "0.1 True");
    // Halves round away from zero, 0.25 to 0.3 and 2.5 to 3, and a value that rounds to zero loses
    // its minus sign.
    EXPECT_EQ(Format("{0:F1} {1:F2} {2:F0}", 0.25f, -0.001, 2.5), "0.3 0.00 3");
    EXPECT_EQ(Format("{0:N0} {1:N1} {2:D3}", 1234567, -999.96, -7), "1,234,567 -1,000.0 -007");
    EXPECT_EQ(Format("{0:0} {1:00.0#} {1,6:0.##}|", 49.5f, 3), "50 03.0      3|");
    EXPECT_EQ(Format("{{0}} {1} {x} {0", "{0}"), "{0} {1} {x} {0");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}{1}", "{1}", "b"), "{1}b");
}

TEST(FormatTest, DatesAreLocal) {
    // std::tm counts months from 0 and years from 1900, so this is 7 March 2026; -1 leaves
    // daylight saving to mktime.
    std::tm local{.tm_sec = 3, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(42);
    EXPECT_EQ(Format("Log{0:_yyyy_MM_dd}.txt {0:[HH:mm:ss.fffd]}", time), "Log_2026_03_07.txt [09:05:03.0427]");
}

TEST(StringsTest, ABadNumberIsNoneRatherThanZero) {
    EXPECT_EQ(ParseFloat(" +1.5e1 "), 15.0f);
    EXPECT_EQ(ParseInt("-12"), -12);
    // Both parsers give an optional, so the test is whether there is a value at all; even a 0
    // would fail it.
    for (const char* text : {"", "1,5", "1x", "nan", "inf", "1e99", "+-1"})
        EXPECT_FALSE(ParseFloat(text) || ParseInt(text)) << text;
    EXPECT_FALSE(ParseInt("1.5") || ParseInt("99999999999"));
}

} // namespace
} // namespace Engine
