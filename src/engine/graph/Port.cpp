/*
 * Decides which lines may end on a port, and passes presses and drags on to the graph pointer
 * found among its parents. The port itself keeps no list of lines; its icon follows what the
 * system manager says when UpdateIcon is called.
 */
#include "engine/graph/Port.h"

#include "engine/graph/GraphPointer.h"
#include "engine/graph/LinkElement.h"
#include "engine/graph/NodeElement.h"
#include "engine/graph/SystemManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Engine::Graph {
namespace {

constexpr float kHoverSwell = 1.3f;

} // namespace

Ref<NodeElement> Port::Node() const {
    return Object().GetInParents<NodeElement>();
}

bool Port::Accepts(const Port& from) const {
    if (&from == this)
        return false;
    // Two In ports or two Out ports refuse each other, while All goes with any of the three.
    if (polarity != Polarity::All && polarity == from.polarity)
        return false;
    const Ref<NodeElement> node = Node();
    // Ports of different nodes pass, and so do two ports without a node; ports sharing a node pass
    // only if it allows self connection.
    return node.Get() != from.Node().Get() || !node || node->EnableSelfConnection();
}

void Port::UpdateIcon() {
    const Ref<Image> image = Object().Get<Image>();
    if (!image)
        return;
    const Ref<SystemManager> system = SystemManager::Find();
    const bool connected = system && system->IsConnected(*this);
    const std::shared_ptr<Sprite>& icon = connected ? connectedIcon : unconnectedIcon;
    // Without an icon for the current state the image keeps the sprite it has.
    if (icon)
        image->SetSprite(icon);
}

std::string Port::SID() {
    if (_sid.empty())
        _sid = NewSid();
    return _sid;
}

Color Port::ElementColor() {
    const Ref<Image> image = Object().Get<Image>();
    return image ? image->color : Color();
}

void Port::SetElementColor(Color color) {
    if (const Ref<Image> image = Object().Get<Image>())
        image->color = color;
}

void Port::Remove() {
    Object().Destroy();
}

bool Port::IsHitAt(Vec2 point, float reach) {
    const Ref<UiRect> rect = Object().Get<UiRect>();
    if (!Object().IsActive() || !rect)
        return false;
    const Rect bounds = rect->WorldBounds();
    return Rect{bounds.min - Vec2(reach), bounds.max + Vec2(reach)}.Contains(point);
}

void Port::OnPointerDown() {
    if (const Ref<GraphPointer> pointer = Pointer())
        pointer->BeginLine(*this);
}

void Port::OnDrag() {
    if (const Ref<GraphPointer> pointer = Pointer())
        pointer->DragLine();
}

void Port::OnPointerHoverEnter() {
    // A stored scale means the port is already swollen; entering twice would otherwise give 1.3 *
    // 1.3 = 1.69 and lose the true resting scale.
    if (!EnableHover() || _scaleAtRest)
        return;
    _scaleAtRest = Transform().LocalScale();
    Transform().SetLocalScale(*_scaleAtRest * kHoverSwell);
}

// Does not ask EnableHover, so a port whose hovering was switched off while swollen still returns
// to its resting scale.
void Port::OnPointerHoverExit() {
    if (const std::optional<Vec3> rest = std::exchange(_scaleAtRest, std::nullopt))
        Transform().SetLocalScale(*rest);
}

Ref<GraphPointer> Port::Pointer() const {
    return Object().GetInParents<GraphPointer>();
}

} // namespace Engine::Graph
