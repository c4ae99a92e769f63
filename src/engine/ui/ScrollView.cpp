/*
 * Wheel, drag and SetVerticalPosition all end in MoveContent, which clamps the wanted movement and
 * shifts the content. After each frame a movement of zero passes through it too, bringing content
 * back into range when sizes have changed, and the thumb is then fitted to the result.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr float kShortestThumb = 0.1f; // Of the bar.

} // namespace

UiRect& ScrollView::Viewport() const {
    return *Ref(content->ParentRect());
}

float ScrollView::VerticalPosition() const {
    // The part hidden below the view, as a share of all that can be hidden. With a view 100 high
    // and content 300 high, 50 hidden below gives 50 / 200 = 0.25.
    return InverseLerp(0, Overhang().y, Viewport().LocalRect().min.y - ContentArea().min.y);
}

void ScrollView::SetVerticalPosition(float amount) {
    // The overhang and the content's area below depend on its current size.
    content->UpdateOwnLayout();
    MoveContent({0, Viewport().LocalRect().min.y - amount * Overhang().y - ContentArea().min.y});
}

void ScrollView::OnEnable() {
    Viewport().clip = true;
    // Lets the wheel and drags reach the view where no item of the content lies under the pointer.
    if (const Ref<Graphic> background = Object().Get<Graphic>())
        background->pointerTarget = true;
}

void ScrollView::OnAfterFrame() {
    if (!content)
        return;
    content->UpdateOwnLayout();
    MoveContent({0, 0});
    if (thumb)
        ShowThumb();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    const float distance = event.scroll.y * wheelStep;
    // A notch away from the player moves the content down, towards its top.
    MoveContent(vertical ? Vec2(0, -distance) : Vec2(distance, 0));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const UiRect* bar = thumb && thumb->IsLive() ? thumb->ParentRect() : nullptr;
    const std::optional<Vec2> pressed = bar ? bar->ScreenToLocal(event.pressPosition) : std::nullopt;
    // Tests where the button went down, as the pointer may have left the bar before the drag
    // began. The answer holds for the whole drag.
    _isDraggingThumb = pressed && bar->LocalRect().Contains(*pressed);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Both ends are converted because the delta is in screen pixels, while the content moves in
    // the viewport's units.
    const std::optional<Vec2> from = Viewport().ScreenToLocal(event.position - event.delta);
    const std::optional<Vec2> to = Viewport().ScreenToLocal(event.position);
    if (!from || !to || event.button != Key::MouseLeft)
        return;
    if (!_isDraggingThumb)
        MoveContent(*to - *from);
    else if (const float travel = thumb->ParentRect()->Size().y * (1 - thumb->anchors.Size().y); travel > 0)
        MoveContent({0, (from->y - to->y) / travel * Overhang().y});
}

Rect ScrollView::ContentArea() const {
    const Vec2 origin = content->Transform().LocalPosition();
    const Rect local = content->LocalRect();
    return {origin + local.min, origin + local.max};
}

Vec2 ScrollView::Overhang() const {
    return glm::max(content->Size() - Viewport().Size(), Vec2(0));
}

void ScrollView::MoveContent(Vec2 by) {
    const Rect view = Viewport().LocalRect();
    const Rect area = ContentArea();
    const Vec2 hidden{view.min.x - area.min.x, area.max.y - view.max.y}; // Beyond the left and the top edge.
    // With 180 hidden above, an overhang of 200 and a movement of 50 up, 230 is cut to 200 and the
    // content shifts by 20. Content that fits has no overhang, which pins it to the top left.
    const Vec2 wanted = glm::clamp(hidden + Vec2(-by.x, by.y), Vec2(0), Overhang());
    const Vec2 shift{horizontal ? hidden.x - wanted.x : 0, vertical ? wanted.y - hidden.y : 0};
    if (glm::length(shift) > 0.1f) // Less is rounding, and would move a long list in every frame.
        content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollView::ShowThumb() const {
    const bool canScroll = Overhang().y > 0;
    if (SceneObject* bar = thumb->Object().Parent(); bar->IsActiveSelf() != canScroll)
        bar->SetActive(canScroll);
    if (!canScroll)
        return;
    // A view of 100 on content of 400 gives a thumb of 0.25, whose bottom runs from 0 to 0.75.
    const float length = std::max(Viewport().Size().y / content->Size().y, kShortestThumb);
    const float bottom = VerticalPosition() * (1 - length);
    thumb->anchors.min.y = bottom;
    thumb->anchors.max.y = bottom + length;
}

} // namespace Engine
