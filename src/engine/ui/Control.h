// The base of what the player operates on a canvas: it follows the pointer through the selection states and shows each.
// A press selects it, and the arrow keys then go to it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace Engine {

enum class MoveDirection : std::uint8_t { Left, Up, Right, Down };

class Control : public Component, public PointerHandler {
public:
    Ref<Graphic> target; ///< What shows the state; the object's own graphic unless set.
    ColorBlock colors;
    /// With these an image target swaps its sprite, and keeps its colour unless the control is disabled.
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    Ref<UiRect> face; ///< The lettering, which sinks by `pressDepth` while the control is pressed.
    float pressDepth = 4;
    bool navigates = true; ///< Whether the arrow keys lead from and to it.
    /// A left press while it cannot be used, so that whoever disabled it can say why.
    Signal<> refused;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    SelectionState State() const;

    void Select();
    /// An arrow key, while it is selected: selects the neighbour on that side.
    virtual void OnMove(MoveDirection direction);
    /// The nearest control on that side, or none.
    virtual Ref<Control> Neighbour(MoveDirection direction) const;

protected:
    /// Called for each change of state; `instant` when the control appears.
    virtual void ShowState(SelectionState state, bool instant);
    /// Whether the event is the left button's, and the control is there to be used.
    bool Accepts(const PointerEvent& event) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    friend class Selection;

    void RefreshState();

    bool interactable = true;

    SelectionState _shownState = SelectionState::Normal;
    float _sunk = 0;
    bool _isHovered = false;
    bool _isPressed = false;

    REFLECT(Control, (), target, colors, highlightedSprite, pressedSprite, face, pressDepth, navigates, interactable);
};

} // namespace Engine
