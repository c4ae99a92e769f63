// How a type says what content may set and call on it. Headers need only this; Reflection.h puts it to use.
//
//     class Lamp : public Component {
//         float brightness = 1;
//         Ref<SceneObject> bulb;
//         void Flicker();
//         REFLECT(Lamp, (), brightness, bulb, Flicker);
//     };
//
// The parentheses list the bases that have reflected members. Members may be private; at most 52, and no overloads.
// A type with annotations adds `static void Annotate(Engine::TypeInfo& type)`, which derived types inherit.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>
#include <vector>

#define REFLECT(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

/// After an enumeration in a namespace: REFLECT_ENUM(Weather, Sunny, Rainy);
#define REFLECT_ENUM(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)
/// After an enumeration in a class.
#define REFLECT_NESTED_ENUM(...) BOOST_DESCRIBE_NESTED_ENUM(__VA_ARGS__)

namespace Engine {

class TypeInfo;

template <class E>
concept ReflectedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Specialised as true for an enumeration whose every number is a value, named or not, as when scripts may name any.
template <class E>
inline constexpr bool kIsOpenEnum = false;

/// Calls visit(name, value) for each enumerator, in order.
template <ReflectedEnum E, class Visit>
constexpr void ForEachEnumerator(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { visit(std::string_view(enumerator.name), enumerator.value); });
}

/// Empty for a value that has no name.
template <ReflectedEnum E>
constexpr std::string_view EnumName(E wanted) {
    std::string_view found;
    ForEachEnumerator<E>([&](std::string_view name, E value) { found = value == wanted ? name : found; });
    return found;
}

/// In exact case.
template <ReflectedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view wanted) {
    std::optional<E> found;
    ForEachEnumerator<E>([&](std::string_view name, E value) { found = name == wanted ? value : found; });
    return found;
}

/// None unless an enumerator has that number.
template <ReflectedEnum E>
constexpr std::optional<E> EnumFromNumber(long long wanted) {
    std::optional<E> found;
    ForEachEnumerator<E>(
        [&](std::string_view, E value) { found = static_cast<long long>(value) == wanted ? value : found; });
    return found;
}

template <ReflectedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    ForEachEnumerator<E>([&](std::string_view, E value) { values.push_back(value); });
    return values;
}

} // namespace Engine
