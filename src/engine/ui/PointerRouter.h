// The service that turns each frame's input into pointer events, in the order the input came, and delivers them.
// One button is followed at a time: while it is held, the others do nothing.
#pragma once

#include "engine/core/Input.h"
#include "engine/ui/PointerEvent.h"

#include <optional>
#include <vector>

namespace Engine {

class PointerRouter : public Tracked {
public:
    /// How far the pointer goes with the button held before that is a drag, in screen points.
    static constexpr float kDragThreshold = 6;

    PointerRouter();

    /// The topmost object under the pointer in this frame, or none.
    Ref<SceneObject> Hovered() const { return _hovered.empty() ? nullptr : _hovered.front(); }

    /// Ends the press that is held, as a loss of focus does: whoever holds it hears its Up and EndDrag as interrupted,
    /// and nothing is clicked or dropped. Whatever reads the button itself hears it released in the next frame, and the
    /// button's real release is then nobody's. For what opens over the pointer.
    void Interrupt() {
        EndPress(Ending::Cancelled);
        Input::LetGoOfPointer();
    }

private:
    struct Press {
        Key button = Key::MouseLeft;
        Vec2 position{0};
        Ref<SceneObject> hit;
        Ref<SceneObject> taker;   ///< Of the Down.
        Ref<SceneObject> dragged; ///< The taker of the BeginDrag, or else of the Drags.
        bool isDragging = false;
    };

    enum class Ending : bool { Released, Cancelled };

    void Step();
    void Apply(const InputEvent& input);
    void MoveTo(Vec2 position);
    void Hover(SceneObject* object);
    void BeginPress(Key button);
    void ContinuePress(Press& press, Vec2 delta);
    void EndPress(Ending ending);
    PointerEvent MakeEvent(const std::optional<Press>& press) const;

    Vec2 _position{0};
    std::vector<Ref<SceneObject>> _hovered; ///< The object under the pointer, then its ancestors.
    std::optional<Press> _press;
};

} // namespace Engine
