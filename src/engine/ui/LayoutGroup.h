// Stacks the child rectangles that are switched on: from the top down, or from left to right.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSize.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class UiRect;

/// How a group sizes its members along one axis.
enum class MemberSize : std::uint8_t {
    Own,       ///< Each keeps the size of its rectangle.
    Preferred, ///< Each gets what it asks for, as far as there is room.
    Fill       ///< As Preferred, and together they take all the room.
};
REFLECT_ENUM(MemberSize, Own, Preferred, Fill);

class LayoutGroup : public Component {
public:
    /// Left, top, right, bottom.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value);

    // As of the last layout.
    std::size_t MemberCount() const { return _members.size(); }
    /// The stretch of the stack that lies level with a box in the world, found without looking at every member.
    std::span<UiRect* const> MembersAlong(const Rect& worldBox) const;

private:
    friend UiRect;

    /// How the room along the stack is dealt out.
    struct Shares {
        float satisfaction = 1; ///< From 0, every member at its least, to 1, every member as it prefers.
        float perFlexible = 0;
        float leftOver = 0;
    };

    /// True if members have come, gone or changed places.
    bool RefreshMembers();
    LayoutSize Measure(Axis measured, float width);
    void PlaceMembers(const Rect& area);

    Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
    LayoutSize Ask(UiRect& member, Axis asked, float width) const;
    LayoutSize AskAll(Axis asked, float innerWidth) const;
    Shares Share(Vec2 room) const;
    float Length(UiRect& member, Axis asked, float width, Vec2 room, const Shares& shares) const;

    Axis axis = Axis::Vertical;
    Vec4 padding{0};
    float spacing = 0;
    Vec2 alignment{0, 1}; ///< Where the members go when room is left, from the bottom left (0, 0) to (1, 1).
    MemberSize memberWidth = MemberSize::Fill;
    MemberSize memberHeight = MemberSize::Preferred;

    std::vector<UiRect*> _members;
    std::optional<std::uint64_t> _structureVersion;

    REFLECT(LayoutGroup, (), axis, padding, spacing, alignment, memberWidth, memberHeight);
};

} // namespace Engine
