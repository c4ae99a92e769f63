/*
 * Merges the element's own figures with those of the content, one axis at a time.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiRect.h"

namespace Engine {

void LayoutElement::SetMinWidth(float width) {
    minSize.x = width;
    Object().Get<UiRect>()->MarkLayoutDirty();
}

void LayoutElement::SetPreferredWidth(float width) {
    preferredSize.x = width;
    Object().Get<UiRect>()->MarkLayoutDirty();
}

LayoutSize LayoutElement::Amend(Axis axis, LayoutSize content) const {
    const auto choose = [axis](Vec2 own, float fallback) { return own[Index(axis)] < 0 ? fallback : own[Index(axis)]; };
    const float min = choose(minSize, content.min);
    // The preferred size is raised to the chosen minimum: 80 over content that prefers 30 gives
    // 80. An own figure of 0 counts as set.
    return {min, std::max(min, choose(preferredSize, content.preferred)), choose(flexible, content.flexible)};
}

} // namespace Engine
