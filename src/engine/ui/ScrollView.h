// A window on a larger rectangle, moved by the wheel, by dragging, or by the thumb of a vertical scroll bar. The
// content is a child of the viewport, which clips it; content that fits stays at the top left.
#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class ScrollView : public Component, public PointerHandler {
public:
    Ref<UiRect> content;
    Ref<UiRect> thumb; ///< Optional; travels in its parent, which is hidden while there is nothing to scroll.
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 120; ///< Canvas units to a notch.

    UiRect& Viewport() const;

    /// From 0, the content's bottom in view, to 1, its top.
    float VerticalPosition() const;
    void SetVerticalPosition(float amount);

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnScroll(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// In the viewport's space.
    Rect ContentArea() const;
    Vec2 Overhang() const;
    void MoveContent(Vec2 by);
    void ShowThumb() const;

    bool _isDraggingThumb = false;

    REFLECT(ScrollView, (), content, thumb, horizontal, vertical, wheelStep);
};

} // namespace Engine
