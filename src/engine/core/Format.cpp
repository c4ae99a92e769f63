/*
 * Fills numbered placeholders in a text with numbers, truth values, texts and dates. FormatList
 * walks the text and hands each pair of braces to Fill, which picks the argument, has FormatValue
 * write it according to its type, and pads the result. A placeholder that Fill cannot use is not
 * an error: its characters are copied as they stand.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace Engine {
namespace {

constexpr int kWidestField = 99;

std::string Fixed(double value, int decimals) {
    // Halves round away from zero, as people expect; fmt alone rounds them to even.
    const double scale = std::pow(10.0, decimals);
    // With one decimal, 0.25 is scaled to 2.5, rounded to 3 and becomes 0.3. From 1e15 upwards the
    // value goes to fmt unscaled.
    const double rounded = std::abs(value) < 1e15 ? std::round(value * scale) / scale : value;
    // Negative zero also equals 0, so -0.001 with two decimals gives "0.00" and not "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

/// Where the digits before the point begin and end.
std::pair<std::size_t, std::size_t> WholePart(const std::string& number) {
    return {number.starts_with('-') ? 1 : 0, std::min(number.find('.'), number.size())};
}

std::string WithThousands(std::string number) {
    auto [begin, end] = WholePart(number);
    // Works from the right, so the positions still to come stay valid: 1234567.50 becomes
    // 1234,567.50 and then 1,234,567.50.
    for (; end > begin + 3; end -= 3)
        number.insert(end - 3, ",");
    return number;
}

std::string WithLeadingZeros(std::string number, std::size_t digits) {
    const auto [begin, end] = WholePart(number);
    // Zeros go after the sign: "-7" with three digits becomes "-007". The min keeps the unsigned
    // difference from wrapping when the number is already long enough.
    return number.insert(begin, digits - std::min(digits, end - begin), '0');
}

std::string ByPicture(double value, std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view decimals = picture.substr(std::min(point + 1, picture.size()), 15);
    std::string number = Fixed(value, static_cast<int>(decimals.size()));
    // Each '#' lets one trailing zero go: with "0.0#", 1.5 is first "1.50" and then "1.5", while 2
    // stays "2.0".
    for (auto optional = std::ranges::count(decimals, '#'); optional > 0 && number.ends_with('0'); --optional)
        number.pop_back();
    // With "0.##", 3 goes from "3.00" to "3." and loses its point here.
    if (number.ends_with('.'))
        number.pop_back();
    return WithLeadingZeros(number, static_cast<std::size_t>(std::ranges::count(picture.substr(0, point), '0')));
}

std::string FormatNumber(double value, std::string_view pattern) {
    // `pattern` must not be empty; FormatValue sees to that. Without a number after the letter, F
    // and N use two decimals and D adds no zeros.
    const std::optional<int> given = ParseInt(pattern.substr(1));
    const int digits = std::clamp(given.value_or(2), 0, 15);
    switch (pattern.front()) {
    case 'F':
        return Fixed(value, digits);
    case 'N':
        return WithThousands(Fixed(value, digits));
    case 'D':
        return WithLeadingZeros(Fixed(value, 0), given ? static_cast<std::size_t>(digits) : 0);
    default:
        return ByPicture(value, pattern);
    }
}

std::string FormatDate(Platform::CalendarTime time, std::string_view pattern) {
    // Rounds down rather than towards zero, so the milliseconds are not negative before 1970
    // either: -0.25 s is second -1 and 750 ms.
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    const std::time_t stamp = std::chrono::system_clock::to_time_t(second);
    std::tm local{};
    tzset(); // Follows a change of the system's time zone.
    localtime_r(&stamp, &local);
    constexpr std::string_view kLetters = "yMdHmsf";
    const auto millisecond = static_cast<int>((time - second) / std::chrono::milliseconds(1));
    // Must stay in the order of kLetters, since a letter's position there is the index here. The
    // tm structure counts years from 1900 and months from 0.
    const std::array values{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min,         local.tm_sec,     millisecond};

    std::string text;
    while (!pattern.empty()) {
        // The length of a run of equal letters is the least number of digits: in March, "M" gives
        // 3 and "MM" gives 03.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const std::size_t field = kLetters.find(pattern.front());
        if (field == std::string_view::npos)
            text += pattern.substr(0, run);
        else
            text += fmt::format("{:0{}}", values[field], run);
        pattern.remove_prefix(run);
    }
    return text;
}

std::string FormatValue(const FormatArgument& argument, std::string_view pattern) {
    const auto write = [pattern]<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, Platform::CalendarTime>)
            return FormatDate(value, pattern.empty() ? "yyyy-MM-dd HH:mm:ss" : pattern);
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_same_v<T, std::string_view>)
            return std::string(value);
        else if (pattern.empty() || !std::isfinite(static_cast<double>(value)))
            return fmt::format("{}", value);
        else
            return FormatNumber(static_cast<double>(value), pattern);
    };
    return std::visit(write, argument);
}

/// `placeholder` is what stands between the braces: index[,width][:pattern].
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // "0,8:F2" is argument 0, width 8, pattern F2. The pattern is split off first, so a comma
    // inside it is not taken for a width.
    const auto [head, pattern] = SplitOnce(placeholder, ':');
    const auto [indexText, widthText] = SplitOnce(head, ',');
    const std::optional<int> index = ParseInt(indexText);
    if (!index || *index < 0 || std::cmp_greater_equal(*index, arguments.size()))
        return std::nullopt;
    const std::string text = FormatValue(arguments[static_cast<std::size_t>(*index)], pattern);
    // A negative width aligns to the left and a positive one to the right; no width means no
    // padding. The limit keeps a huge width in the text from producing a huge result.
    const int width = std::clamp(ParseInt(widthText).value_or(0), -kWidestField, kWidestField);
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : Fill(format.substr(1, close - 1), arguments);
        if (filled) {
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            // A doubled brace is written once and skipped whole; any other character, a lone brace
            // included, is copied as it is.
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace Engine
