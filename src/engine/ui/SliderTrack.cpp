/*
 * Turns an amount from 0 to 1 into the anchors of a fill and a handle, and screen points and arrow
 * keys back into amounts and steps. Either part may be absent; one counts only when it has a
 * parent rectangle, which serves as the track.
 */
#include "engine/ui/SliderTrack.h"

#include "engine/ui/Image.h"

namespace Engine {
namespace {

UiRect* ContainerOf(const Ref<UiRect>& part) {
    return part ? part->ParentRect() : nullptr;
}

Ref<Image> FilledImageOf(const UiRect& fill) {
    const Ref<Image> image = fill.Object().Get<Image>();
    return image && image->mode == ImageMode::Filled ? image : nullptr;
}

/// Between an amount and its place along the axis, either way.
float Oriented(FillDirection direction, float amount) {
    // Its own inverse: reversed, 0.25 becomes 0.75 and 0.75 becomes 0.25.
    return IsReversed(direction) ? 1 - amount : amount;
}

} // namespace

void SliderTrack::Show(float amount) const {
    if (ContainerOf(fill)) {
        const Ref<Image> image = FilledImageOf(*fill);
        // A filled image spans the whole track and is cut by its fillAmount; any other fill is
        // resized through its anchors.
        fill->anchors = FilledPart(direction, image ? 1 : amount);
        if (image)
            image->fillAmount = amount;
        fill->UpdateLayout();
    }
    if (ContainerOf(handle)) {
        const int along = Index(AxisOf(direction));
        // Full width across the track, a single line along it: 0.25 on a reversed horizontal track
        // gives anchors from (0.75, 0) to (0.75, 1).
        handle->anchors = {{0, 0}, {1, 1}};
        handle->anchors.min[along] = handle->anchors.max[along] = Oriented(direction, amount);
        handle->UpdateLayout();
    }
}

std::optional<float> SliderTrack::Shown() const {
    const int along = Index(AxisOf(direction));
    if (ContainerOf(fill)) {
        const Ref<Image> image = FilledImageOf(*fill);
        return image ? image->fillAmount : fill->anchors.Size()[along];
    }
    return ContainerOf(handle) ? std::optional(Oriented(direction, handle->anchors.min[along])) : std::nullopt;
}

std::optional<Vec2> SliderTrack::Grip(Vec2 screenPoint) const {
    // The grip is in the handle's own space, so AmountAt can subtract it to find where the
    // handle's origin belongs.
    const std::optional<Vec2> local = ContainerOf(handle) ? handle->ScreenToLocal(screenPoint) : std::nullopt;
    return local && handle->LocalRect().Contains(*local) ? local : std::nullopt;
}

std::optional<float> SliderTrack::AmountAt(Vec2 screenPoint, Vec2 grip) const {
    const UiRect* container = ContainerOf(handle) ? ContainerOf(handle) : ContainerOf(fill);
    const std::optional<Vec2> local = container ? container->ScreenToLocal(screenPoint) : std::nullopt;
    const int along = Index(AxisOf(direction));
    // A track without length has no amounts to tell apart.
    if (!local || container->Size()[along] <= 0)
        return std::nullopt;
    const Rect area = container->LocalRect();
    // On a track from 0 to 200, a pointer at 60 with a grip of 10 gives 50 / 200 = 0.25, or 0.75
    // if reversed.
    return Oriented(direction, InverseLerp(area.min[along], area.max[along], (*local - grip)[along]));
}

int SliderTrack::StepFor(MoveDirection move) const {
    const bool isSideways = move == MoveDirection::Left || move == MoveDirection::Right;
    // Zero tells Slider to leave a key across the track to Control.
    if (isSideways != (AxisOf(direction) == Axis::Horizontal))
        return 0;
    const bool isForwards = move == MoveDirection::Right || move == MoveDirection::Up;
    return isForwards == IsReversed(direction) ? -1 : 1;
}

} // namespace Engine
