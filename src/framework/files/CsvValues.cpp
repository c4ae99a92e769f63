#include "framework/files/CsvValues.h"

#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <ctime>

namespace Orvane::Utility::CsvUtil {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

template <class T>
bool ConvertIfSameType(T (*convert)(std::string_view), const Engine::FieldInfo& property, std::string_view value,
                       void* result) {
    if (property.value->type != typeid(T))
        return false;
    *static_cast<T*>(result) = convert(value);
    return true;
}

} // namespace

int ToInt32(std::string_view value) {
    if (value.find('.') == std::string_view::npos)
        return Engine::ParseInt(value).value_or(0);
    const float number = ToFloat(value);
    return std::abs(number) < 0x1p31f ? static_cast<int>(number) : 0;
}

float ToFloat(std::string_view value) {
    return Engine::ParseFloat(value).value_or(0);
}

double ToDouble(std::string_view value) {
    value = Engine::Trim(value);
    const double number = ParseWhole<double>(value.substr(value.starts_with('+') ? 1 : 0)).value_or(0);
    return std::isfinite(number) ? number : 0;
}

Decimal ToDecimal(std::string_view value) {
    std::string kept(value);
    std::erase_if(kept, [](char letter) { return letter != '.' && (letter < '0' || letter > '9'); });
    const auto [whole, fraction] = Engine::SplitOnce(kept, '.');
    const std::optional<std::int64_t> units = ParseWhole<std::int64_t>(std::string(whole).append(fraction));
    if (!units)
        return {};
    return {value.starts_with('-') ? -*units : *units, static_cast<int>(fraction.size())};
}

bool ToBoolean(std::string_view value) {
    return value == "1" || Engine::EqualsIgnoringCase(value, "true");
}

DateTime ToDateTime(std::string_view value) {
    std::string text(Engine::Trim(value));
    std::ranges::replace(text, '/', '-');
    std::ranges::replace(text, 'T', ' ');
    for (const char* form : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        std::tm parts{};
        if (strptime(text.c_str(), form, &parts) != text.c_str() + text.size())
            continue;
        const DateTime read{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
        if ((std::chrono::year(read.year) / read.month / read.day).ok())
            return read;
    }
    return {};
}

void ToEnum(std::string_view value, const Engine::FieldInfo& property, void* result) {
    const std::optional<int> number = Engine::ParseInt(value);
    const Engine::Json json = number ? Engine::Json(*number) : Engine::Json(value);
    const auto document = Engine::DataDocument::FromJson(json, std::string(property.name));
    property.value->read(Engine::DataNode(document), result);
}

void GetDefaultValue(const Engine::FieldInfo& property, std::string_view value, void* result) {
    const auto convertWithOneOf = [&](auto... convert) {
        return (ConvertIfSameType(convert, property, value, result) || ...);
    };
    if (property.value->enumName)
        ToEnum(value, property, result);
    else
        convertWithOneOf(ToNormalString, ToInt32, ToFloat, ToDouble, ToDecimal, ToBoolean, ToDateTime);
}

} // namespace Orvane::Utility::CsvUtil
