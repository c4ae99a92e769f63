// The text of a CSV field as a value. A field that does not parse gives the type's zero, except for an enumeration.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Utility {

/// An exact decimal fraction: 12.50 is 1250 units at scale 2.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0;

    bool operator==(const Decimal&) const = default;
    REFLECT(Decimal, (), units, scale);
};

/// A date and a time of day, in no time zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
    REFLECT(DateTime, (), year, month, day, hour, minute, second);
};

namespace CsvUtil {

inline std::string ToNormalString(std::string_view value) {
    return std::string(value);
}
/// A fraction is cut off.
int ToInt32(std::string_view value);
float ToFloat(std::string_view value);
double ToDouble(std::string_view value);
/// Looks only at the digits, the point and a leading minus, so "$1 200.50" is read.
Decimal ToDecimal(std::string_view value);
/// True for "1", and for "true" in any case.
bool ToBoolean(std::string_view value);
/// "2026-03-07" or "2026/3/7", with or without a time such as "09:05" or "09:05:03".
DateTime ToDateTime(std::string_view value);

// These two write to `result`, which is a value of the property's type.

/// By exact name or by number. Throws Engine::DataError for a text that names no value.
void ToEnum(std::string_view value, const Engine::FieldInfo& property, void* result);
/// Converts by the property's type; one that has no conversion keeps its value.
void GetDefaultValue(const Engine::FieldInfo& property, std::string_view value, void* result);

} // namespace CsvUtil
} // namespace Orvane::Utility
