/*
 * Turns a command's word into the kind of value its parameter takes, and finds scene objects by
 * name. FromWord converts where it can and leaves every refusal to Check, so a misfit is reported
 * in the same words either way.
 */
#include "engine/script/Parameter.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine::Script {
namespace {

// A float holds 2^31 exactly but not the largest int, so the upper bound is excluded.
constexpr float kIntegerLimit = 0x1p31f;

bool IsInteger(float number) {
    // NaN fails the first comparison; an infinity passes it and fails the range.
    return std::trunc(number) == number && number >= -kIntegerLimit && number < kIntegerLimit;
}

} // namespace

Value Parameter::FromWord(const std::string& word) const {
    Value value = word;
    // The word "12" becomes 12 for a number parameter but stays a text for a text one.
    if (const auto number = ParseFloat(word); number && ValueKind() == Kind::Number)
        value = *number;
    if (const auto truth = ParseBool(word); truth && ValueKind() == Kind::Truth)
        value = *truth;
    Check(value);
    return value;
}

void Parameter::Check(const Value& value) const {
    const bool wantsInteger = type == Type::Integer;
    // The kind is tested first, as std::get would throw its own exception on a text.
    if (KindOf(value) != ValueKind() || (wantsInteger && !IsInteger(std::get<float>(value)))) {
        const std::string_view expected = wantsInteger ? "a whole number" : Describe(ValueKind());
        throw Mistake(fmt::format("expected {}, but got {}", expected, Quote(value)));
    }
}

Kind Parameter::ValueKind() const {
    if (type == Type::Integer || type == Type::Number)
        return Kind::Number;
    return type == Type::Truth ? Kind::Truth : Kind::Text;
}

SceneObject& FindNamedObject(const std::string& name) {
    const Ref<SceneObject> object = Scenes::Find(name, Inactive::Include);
    if (!object)
        throw Mistake("there is no object " + Quote(name));
    return *object;
}

} // namespace Engine::Script
