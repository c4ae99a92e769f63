/*
 * Pointer events set the hovered and pressed flags, State() ranks them together with
 * `interactable` and the selection, and RefreshState() calls ShowState() when the outcome differs
 * from what was last shown. The Selection service holds the one selected control and turns arrow
 * keys into OnMove(), which looks for a neighbour on the roster of enabled controls. Code that
 * changes an input of State() must see to a RefreshState() afterwards, or the old look stays.
 */
#include "engine/ui/Control.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"

#include <array>

namespace Engine {
namespace {

struct Arrow {
    Key key;
    Vec2 way;
};

/// In the order of MoveDirection.
constexpr std::array<Arrow, 4> kArrows{
    {{Key::Left, {-1, 0}}, {Key::Up, {0, 1}}, {Key::Right, {1, 0}}, {Key::Down, {0, -1}}}};

Vec2 CenterOf(const Control& control) {
    const Ref<UiRect> rect = control.Object().Get<UiRect>();
    return rect ? rect->WorldBounds().Center() : Vec2(control.Transform().Position());
}

} // namespace

/// The service that knows the selected control. A press anywhere else takes the selection away.
class Selection : public Tracked {
public:
    Selection() { FrameLoop::On(Phase::Pointer).Connect(*this, &Selection::Step); }

    bool Holds(const Control& control) const { return _selected.Get() == &control; }

    void Select(Ref<Control> control) {
        _selectedInFrame = Time::FrameCount();
        // The new control is stored before either one refreshes, because State() asks Holds() and
        // the old control must already find itself unselected.
        if (const Ref<Control> before = std::exchange(_selected, control))
            before->RefreshState();
        if (control)
            control->RefreshState();
    }

private:
    void Step() {
        // A control selected in this very frame keeps its selection, so it does not matter whether
        // this step or the press that selected it runs first.
        if (Input::WasPressed(Key::MouseLeft) && _selectedInFrame != Time::FrameCount())
            Select(nullptr);
        // `_selected` is read anew for each arrow: with Left and Up pressed in one frame, Up
        // starts from the control that Left reached.
        for (std::size_t index = 0; index < kArrows.size(); ++index)
            if (_selected && Input::WasPressed(kArrows[index].key))
                _selected->OnMove(static_cast<MoveDirection>(index));
    }

    Ref<Control> _selected;
    std::int64_t _selectedInFrame = -1;
};

void Control::SetInteractable(bool value) {
    interactable = value;
    RefreshState();
}

// The order of the tests is the ranking, so a selected control under the pointer shows as
// highlighted.
SelectionState Control::State() const {
    if (!interactable)
        return SelectionState::Disabled;
    if (_isPressed)
        return SelectionState::Pressed;
    if (_isHovered)
        return SelectionState::Highlighted;
    return Service<Selection>().Holds(*this) ? SelectionState::Selected : SelectionState::Normal;
}

void Control::Select() {
    Service<Selection>().Select(*this);
}

void Control::OnMove(MoveDirection direction) {
    if (const Ref<Control> neighbour = Neighbour(direction))
        neighbour->Select();
}

Ref<Control> Control::Neighbour(MoveDirection direction) const {
    const Vec2 way = kArrows.at(static_cast<std::size_t>(direction)).way;
    Ref<Control> nearest;
    // Starting at 0 with a strict comparison leaves out controls that lie behind or exactly
    // sideways.
    float bestScore = 0;
    for (Control* other : Roster<Control>::Members()) {
        if (other == this || !navigates || !other->navigates || !other->interactable)
            continue;
        // High for one that is near, and straight ahead.
        const Vec2 offset = CenterOf(*other) - CenterOf(*this);
        // This is the cosine of the angle divided by the distance. Going right, an offset of (100,
        // 0) scores 0.01; (40, 40) scores 40 / 3200 = 0.0125 and wins, while (60, 60) gets only
        // 0.0083. The lower bound avoids dividing by zero when two centres coincide.
        const float score = glm::dot(way, offset) / std::max(glm::dot(offset, offset), 1e-6f);
        if (score > bestScore) {
            bestScore = score;
            nearest = other;
        }
    }
    return nearest;
}

void Control::ShowState(SelectionState state, bool instant) {
    const bool isPressed = state == SelectionState::Pressed;
    if (face) {
        const float depth = isPressed ? pressDepth : 0;
        // Takes back the former sinking before applying the new one, so other movement of the face
        // is kept. With a depth of 4, a face at 10 goes to 6 when pressed and to 10 + 4 - 4 = 10
        // only if it was moved up by 4 meanwhile and pressed again.
        face->SetAnchoredY(face->AnchoredY() + std::exchange(_sunk, depth) - depth);
    }
    if (!target)
        return;
    Color tint = colors.For(state) * colors.multiplier;
    if (auto* image = dynamic_cast<Image*>(target.Get()); image && (highlightedSprite || pressedSprite)) {
        const bool isHighlighted = state == SelectionState::Highlighted;
        // A state without a sprite of its own passes null, which brings the image's own sprite
        // back.
        image->SetStandIn(isPressed ? pressedSprite : (isHighlighted ? highlightedSprite : nullptr));
        if (state != SelectionState::Disabled)
            tint = Color::White();
    }
    target->CrossFade(tint, instant ? 0 : colors.fadeDuration, TimeBase::Unscaled);
}

bool Control::Accepts(const PointerEvent& event) const {
    return event.button == Key::MouseLeft && IsLive() && interactable;
}

void Control::OnEnable() {
    Roster<Control>::Join(*this);
    const Ref<Graphic> own = Object().Get<Graphic>();
    if (!target)
        target = own;
    // The object's own graphic takes the pointer even when `target` is another one.
    if (const Ref<Graphic> hitArea = own ? own : target)
        hitArea->pointerTarget = true;

    // The pointer may already rest here when the control appears, so hovering is read from the
    // router instead of waiting for an enter event.
    const Ref<SceneObject> hovered = Service<PointerRouter>().Hovered();
    _isHovered = hovered && hovered->IsWithin(Object());
    // Stored directly, since RefreshState() would skip a state equal to the old one and would fade
    // instead of showing it at once.
    _shownState = State();
    ShowState(_shownState, true);
}

void Control::OnDisable() {
    Roster<Control>::Leave(*this);
    // OnEnable() reads hovering again but not pressing, so a press left set here would still show
    // when the control returns.
    _isHovered = _isPressed = false;
    if (auto& selection = Service<Selection>(); selection.Holds(*this))
        selection.Select(nullptr);
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
    _isHovered = true;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
    _isHovered = false;
    RefreshState();
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) {
        if (event.button == Key::MouseLeft && IsLive())
            refused.Emit();
        return;
    }
    _isPressed = true;
    // Select() also refreshes the look, even if this control was selected before, so the pressed
    // flag has to be set first.
    Select();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressed = false;
    RefreshState();
}

void Control::RefreshState() {
    // IsLive() is tested before the exchange, so a control that is not live keeps its
    // `_shownState` unchanged.
    if (const SelectionState state = State(); IsLive() && std::exchange(_shownState, state) != state)
        ShowState(state, false);
}

} // namespace Engine
