// How each kind of value stands in JSON. A type joins in by specialising Codec with
//     static void Read(const DataNode& node, T& value);     // throws DataError
//     static void Write(DataWriter out, const T& value);    // only if it can be written
#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/DataWriter.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <unordered_map>

namespace Engine {

template <class T>
struct Codec;

template <class T>
concept Writable = requires(DataWriter out, const T& value) { Codec<T>::Write(out, value); };

/// Reads into `value`; of a record, only the fields that the JSON names change.
template <class T>
void Read(const DataNode& node, T& value) {
    Codec<T>::Read(node, value);
}

template <class T>
T Read(const DataNode& node) {
    T value{};
    Codec<T>::Read(node, value);
    return value;
}

/// Leaves `value` alone when the object has no such member.
template <class T>
void ReadIfPresent(const DataNode& object, std::string_view key, T& value) {
    if (const std::optional<DataNode> member = object.Find(key))
        Codec<T>::Read(*member, value);
}

template <Writable T>
void Write(DataWriter out, const T& value) {
    Codec<T>::Write(out, value);
}

template <>
struct Codec<bool> {
    static void Read(const DataNode& node, bool& value) { value = node.AsBool(); }
    static void Write(DataWriter out, bool value) { out.SetBool(value); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const DataNode& node, T& value) {
        constexpr auto kHighest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), kHighest));
    }
    static void Write(DataWriter out, T value) { out.SetInteger(static_cast<std::int64_t>(value)); }
};

template <>
struct Codec<float> {
    static void Read(const DataNode& node, float& value) { value = node.AsFloat(); }
    static void Write(DataWriter out, float value) { out.SetFloat(value); }
};

template <>
struct Codec<double> {
    static void Read(const DataNode& node, double& value) { value = node.AsDouble(); }
    static void Write(DataWriter out, double value) { out.SetDouble(value); }
};

template <>
struct Codec<std::string> {
    static void Read(const DataNode& node, std::string& value) { value = node.AsText(); }
    static void Write(DataWriter out, const std::string& value) { out.SetText(value); }
};

/// Read by name or by number, which must be named unless the enumeration is open; written as its number.
template <ReflectedEnum E>
struct Codec<E> {
    static void Read(const DataNode& node, E& value) {
        if (kIsOpenEnum<E> && node.IsNumber()) {
            value = static_cast<E>(Engine::Read<std::underlying_type_t<E>>(node));
            return;
        }
        const auto found =
            node.IsNumber() ? EnumFromNumber<E>(Engine::Read<int>(node)) : EnumFromName<E>(node.AsText());
        if (found) {
            value = *found;
            return;
        }
        std::string problem = "expected one of";
        ForEachEnumerator<E>([&](std::string_view name, E) { problem.append(" ").append(name); });
        node.Fail(problem);
    }
    static void Write(DataWriter out, E value) { out.SetInteger(static_cast<std::int64_t>(value)); }
};

/// [x, y]
template <>
struct Codec<Vec2> {
    static void Read(const DataNode& node, Vec2& value);
    static void Write(DataWriter out, Vec2 value);
};

/// [x, y] of whole numbers: a grid cell.
template <>
struct Codec<glm::ivec2> {
    static void Read(const DataNode& node, glm::ivec2& value);
    static void Write(DataWriter out, glm::ivec2 value);
};

/// [x, y, z], or [x, y], which leaves z as it is.
template <>
struct Codec<Vec3> {
    static void Read(const DataNode& node, Vec3& value);
    static void Write(DataWriter out, Vec3 value);
};

template <>
struct Codec<Vec4> {
    static void Read(const DataNode& node, Vec4& value);
    static void Write(DataWriter out, Vec4 value);
};

/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
template <>
struct Codec<Color> {
    static void Read(const DataNode& node, Color& value);
    static void Write(DataWriter out, Color value);
};

/// [left, bottom, right, top]
template <>
struct Codec<Rect> {
    static void Read(const DataNode& node, Rect& value);
    static void Write(DataWriter out, Rect value);
};

/// null is none.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value) {
        value = node.IsNull() ? std::nullopt : std::optional<T>(Engine::Read<T>(node));
    }
    static void Write(DataWriter out, const std::optional<T>& value)
        requires Writable<T>
    {
        if (value)
            Engine::Write(out, *value);
    }
};

template <class List>
struct ListWriter {
    static void Write(DataWriter out, const List& list)
        requires Writable<typename List::value_type>
    {
        out.SetEmptyList();
        for (const auto& item : list)
            Engine::Write<typename List::value_type>(out.AddItem(), item);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListWriter<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& list) {
        list.clear();
        for (const DataNode& item : node.Items())
            list.push_back(Engine::Read<T>(item));
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : ListWriter<std::array<T, Size>> {
    static void Read(const DataNode& node, std::array<T, Size>& list) {
        const std::vector<DataNode> items = node.Items();
        if (items.size() != Size)
            node.Fail("expected a list of " + std::to_string(Size));
        for (std::size_t index = 0; index < Size; ++index)
            Engine::Read(items[index], list[index]);
    }
};

template <class Map>
struct MapCodec {
    static void Read(const DataNode& node, Map& map) {
        map.clear();
        for (const auto& [key, member] : node.Members())
            Engine::Read(member, map[std::string(key)]);
    }
    static void Write(DataWriter out, const Map& map)
        requires Writable<typename Map::mapped_type>
    {
        out.SetEmptyObject();
        for (const auto& [key, value] : map)
            Engine::Write(out.AddNewMember(key), value);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> : MapCodec<std::map<std::string, T, Less>> {};

template <class T>
struct Codec<std::unordered_map<std::string, T>> : MapCodec<std::unordered_map<std::string, T>> {};

} // namespace Engine
