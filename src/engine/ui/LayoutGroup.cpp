/*
 * Measures and places a stack of child rectangles. Measure() refreshes the member list and
 * combines what Ask() reports for each; PlaceMembers() deals out the room with Share() and walks
 * the same list with a running offset, taking sizes from Length(). PlaceMembers() does not refresh
 * the list itself, so it relies on an earlier Measure(). Widths are settled before heights,
 * because a height may depend on the width.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiRect.h"

namespace Engine {

void LayoutGroup::SetPadding(Vec4 value) {
    padding = value;
    Object().Get<UiRect>()->MarkLayoutDirty();
}

std::span<UiRect* const> LayoutGroup::MembersAlong(const Rect& worldBox) const {
    const Rect box = BoxAround(worldBox, glm::inverse(Transform().Matrix()));
    const auto isBefore = [this](const Rect& first, const Rect& second) {
        return axis == Axis::Vertical ? first.min.y > second.max.y : first.max.x < second.min.x;
    };
    const auto areaOf = [](const UiRect* member) {
        const Rect own = member->LocalRect();
        const Vec2 place = member->Transform().LocalPosition();
        return Rect{own.min + place, own.max + place};
    };
    // Two binary searches, which need the members to lie in stack order. For a column with members
    // at 90 to 100, 80 to 90 and 70 to 80, a box from 72 to 85 skips the first and yields the
    // other two. Members that just touch the box count as level with it.
    const auto first = std::ranges::partition_point(_members, [&](auto* one) { return isBefore(areaOf(one), box); });
    return {first, std::partition_point(first, _members.end(), [&](auto* one) { return !isBefore(box, areaOf(one)); })};
}

bool LayoutGroup::RefreshMembers() {
    const std::uint64_t version = Scenes::StructureVersion();
    // The version is empty at first, so the first call gathers the members in any case.
    if (std::exchange(_structureVersion, version) == version)
        return false;
    std::vector<UiRect*> members;
    members.reserve(_members.size());
    for (const SceneObject* child : Object().Children()) {
        UiRect* rect = child->IsActiveSelf() ? child->Get<UiRect>().Get() : nullptr;
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        if (rect && !(element && element->IgnoresLayout()))
            members.push_back(rect);
    }
    // After the swap `members` holds the old list, and comparing in sequence also notices a mere
    // change of order.
    std::swap(members, _members);
    return members != _members;
}

LayoutSize LayoutGroup::Measure(Axis measured, float width) {
    if (RefreshMembers())
        Object().Get<UiRect>()->MarkLayoutDirty();
    const LayoutSize members = AskAll(measured, width - PaddingSize().x);
    const float border = PaddingSize()[Index(measured)];
    // The members' flexible weights are not handed on; the group itself asks for no spare room.
    return {members.min + border, members.preferred + border, 0};
}

void LayoutGroup::PlaceMembers(const Rect& area) {
    const Vec2 room = area.Size() - PaddingSize();
    const Shares shares = Share(room);
    const int along = Index(axis);
    const int across = 1 - along;

    // Offsets count from the top left, as reading does.
    const Vec2 bias{alignment.x, 1 - alignment.y};
    Vec2 offset{0};
    offset[along] = std::max(shares.leftOver, 0.0f) * bias[along];
    // If members need 150 in a room of 100, the offset starts at -50 and the last one ends exactly
    // at the far edge.
    if (shares.leftOver < 0 && bias[along] == 1)
        offset[along] = shares.leftOver; // Aligned to the far end, it overflows at the near one.
    for (UiRect* member : _members) {
        Vec2 extent{Length(*member, Axis::Horizontal, 0, room, shares), 0};
        extent.y = Length(*member, Axis::Vertical, extent.x, room, shares);
        offset[across] = (room[across] - extent[across]) * bias[across];
        // Turns the offset from the top into a bottom left corner, with y counting upwards.
        const Vec2 bottomLeft{area.min.x + padding.x + offset.x, area.max.y - padding.y - offset.y - extent.y};
        member->PlaceAt(bottomLeft, extent, area);
        offset[along] += extent[along] + spacing;
    }
}

LayoutSize LayoutGroup::Ask(UiRect& member, Axis asked, float width) const {
    const MemberSize sizing = asked == Axis::Horizontal ? memberWidth : memberHeight;
    if (sizing == MemberSize::Own) {
        const bool fits = asked == Axis::Horizontal ? member.fitWidth : member.fitHeight;
        const float own = fits ? member.Measure(asked, width).preferred : member.Size()[Index(asked)];
        // The least and the preferred size are equal, so a shortage of room does not shrink this
        // member.
        return {own, own, 0};
    }
    LayoutSize wanted = member.Measure(asked, width);
    if (sizing == MemberSize::Fill)
        wanted.flexible = std::max(wanted.flexible, 1.0f);
    return wanted;
}

LayoutSize LayoutGroup::AskAll(Axis asked, float innerWidth) const {
    // A member's height depends on the width that it gets.
    const bool needsWidths = asked == Axis::Vertical;
    const Vec2 room{innerWidth, 0};
    // Only a row's heights need shares here. Share() calls AskAll() again, but for the horizontal
    // axis, where this condition is false, so the recursion ends there.
    const Shares shares = needsWidths && axis == Axis::Horizontal ? Share(room) : Shares{};

    // Without the check for an empty list, the unsigned size() - 1 would wrap round to a huge
    // number.
    const float gaps = asked == axis && !_members.empty() ? spacing * static_cast<float>(_members.size() - 1) : 0;
    LayoutSize total{gaps, gaps, 0};
    for (UiRect* member : _members) {
        const LayoutSize one =
            Ask(*member, asked, needsWidths ? Length(*member, Axis::Horizontal, 0, room, shares) : 0);
        if (asked == axis)
            total = {total.min + one.min, total.preferred + one.preferred, total.flexible + one.flexible};
        else
            total = {std::max(total.min, one.min), std::max(total.preferred, one.preferred), 0};
    }
    return total;
}

// Say the members need at least 60 and prefer 100. A length of 80 gives a satisfaction of 0.5, and
// 40 leaves -20 over. A length of 160 has 60 to spare: with a total weight of 3 that is 20 for
// each unit of weight, and with no weight it stays as `leftOver`.
LayoutGroup::Shares LayoutGroup::Share(Vec2 room) const {
    const LayoutSize total = AskAll(axis, room.x);
    const float length = room[Index(axis)];
    if (length < total.preferred)
        return {InverseLerp(total.min, total.preferred, length), 0, std::min(length - total.min, 0.0f)};
    const float spare = length - total.preferred;
    return total.flexible > 0 ? Shares{1, spare / total.flexible, 0} : Shares{1, 0, spare};
}

float LayoutGroup::Length(UiRect& member, Axis asked, float width, Vec2 room, const Shares& shares) const {
    const LayoutSize wanted = Ask(member, asked, width);
    if (asked == axis)
        return Lerp(wanted.min, wanted.preferred, shares.satisfaction) + wanted.flexible * shares.perFlexible;
    const float available = room[Index(asked)];
    // Across the stack members do not compete: a flexible one takes the whole room, another its
    // preferred size at most. The minimum wins over both, so a member can stick out.
    return std::max(wanted.min, wanted.flexible > 0 ? available : std::min(wanted.preferred, available));
}

} // namespace Engine
