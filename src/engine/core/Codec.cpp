/*
 * Reads and writes vectors, colours and rectangles as JSON lists. The floating-point types share
 * ReadNumbers and WriteNumbers, so the pointers in each Read must stand in the same order as the
 * values in the matching Write. Grid cells go through integers instead, because a float cannot
 * hold every int exactly.
 */
#include "engine/core/Codec.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Reads at least the first `required` of the numbers.
void ReadNumbers(const DataNode& node, std::size_t required, std::initializer_list<float*> numbers) {
    const std::vector<DataNode> items = node.Items();
    // A list may stop short of the last pointers, and what those point at keeps its old value: [1,
    // 2] read into a Vec3 sets x and y only.
    if (items.size() < required || items.size() > numbers.size())
        node.Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    // Numbers are stored as they are read, so a bad third item throws after the first two have
    // already changed.
    for (std::size_t index = 0; index < items.size(); ++index)
        *std::data(numbers)[index] = items[index].AsFloat();
}

void WriteNumbers(DataWriter out, std::initializer_list<float> numbers) {
    out.SetEmptyList();
    for (const float number : numbers)
        out.AddItem().SetFloat(number);
}

} // namespace

void Codec<Vec2>::Read(const DataNode& node, Vec2& value) {
    ReadNumbers(node, 2, {&value.x, &value.y});
}

void Codec<Vec2>::Write(DataWriter out, Vec2 value) {
    WriteNumbers(out, {value.x, value.y});
}

void Codec<glm::ivec2>::Read(const DataNode& node, glm::ivec2& value) {
    // The range is the same on both sides of zero, so the lowest int itself is refused.
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    const std::vector<DataNode> items = node.Items();
    if (items.size() != 2)
        node.Fail("expected a list of 2 whole numbers");
    value = {items[0].AsInteger(-kLimit, kLimit), items[1].AsInteger(-kLimit, kLimit)};
}

void Codec<glm::ivec2>::Write(DataWriter out, glm::ivec2 value) {
    out.SetEmptyList();
    out.AddItem().SetInteger(value.x);
    out.AddItem().SetInteger(value.y);
}

void Codec<Vec3>::Read(const DataNode& node, Vec3& value) {
    ReadNumbers(node, 2, {&value.x, &value.y, &value.z});
}

void Codec<Vec3>::Write(DataWriter out, Vec3 value) {
    WriteNumbers(out, {value.x, value.y, value.z});
}

void Codec<Vec4>::Read(const DataNode& node, Vec4& value) {
    ReadNumbers(node, 4, {&value.x, &value.y, &value.z, &value.w});
}

void Codec<Vec4>::Write(DataWriter out, Vec4 value) {
    WriteNumbers(out, {value.x, value.y, value.z, value.w});
}

void Codec<Color>::Read(const DataNode& node, Color& value) {
    if (!node.IsText()) {
        // Must come before the read: [r, g, b] leaves alpha untouched, and this makes such a
        // colour opaque.
        value.a = 1;
        ReadNumbers(node, 3, {&value.r, &value.g, &value.b, &value.a});
    } else if (const std::optional<Color> color = ParseColor(node.AsText())) {
        value = *color;
    } else {
        node.Fail("expected a colour such as \"#d99a3d\"");
    }
}

void Codec<Color>::Write(DataWriter out, Color value) {
    WriteNumbers(out, {value.r, value.g, value.b, value.a});
}

void Codec<Rect>::Read(const DataNode& node, Rect& value) {
    ReadNumbers(node, 4, {&value.min.x, &value.min.y, &value.max.x, &value.max.y});
}

void Codec<Rect>::Write(DataWriter out, Rect value) {
    WriteNumbers(out, {value.min.x, value.min.y, value.max.x, value.max.y});
}

} // namespace Engine
