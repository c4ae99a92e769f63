/*
 * Keeps the tree of objects, their order among siblings and their active state. An object changes
 * its parent or place by LeaveParent followed by Adopt, which hand over the ownership and tell the
 * World that the structure changed. Whether an object is active is stored in `_active` rather than
 * worked out on request, so a change to a switch or a parent must end in RefreshActive, which also
 * lets the affected components catch up.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return Service<World>().MainRoot().CreateChild(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(name)));
    child._asleep = false;
    // The new child has no components to tell, so the flag is simply copied instead of going
    // through RefreshActive.
    child._active = _active;
    return child;
}

void SceneObject::Destroy() {
    Service<World>().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    Service<World>().DestroyNow(*this);
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (_dying || (parent && parent->_dying))
        return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot become a child of itself");
    // Null means the top of the same scene, so this climbs to the scene's root, the one object
    // there without a parent.
    if (!parent)
        for (parent = _parent; parent->_parent;)
            parent = parent->_parent;

    // The world pose is read before the move, because afterwards it would be derived from the new
    // parent.
    const Vec3 position = _transform->Position();
    const float angle = _transform->Angle();
    const Vec3 scale = _transform->Scale();
    parent->Adopt(LeaveParent());
    if (keep == Keep::WorldPose) {
        _transform->SetPosition(position);
        _transform->SetAngle(angle);
        // The local scale is the world scale divided by the parent's: 2 under a parent of 4
        // becomes 0.5. If the parent's scale is zero on one axis there is nothing to divide by,
        // and the local scale stays as it was.
        if (const Vec3 inherited = parent->_transform->Scale(); inherited.x * inherited.y * inherited.z != 0)
            _transform->SetLocalScale(scale / inherited);
    }
    // The new ancestors may be switched differently from the old ones.
    RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::size_t SceneObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!_parent)
        return;
    SceneObject& parent = *_parent;
    // This puts the object last, and the rotation below brings it to its place. Moving A to index
    // 2 in A B C D gives B C D A, then B C A D. The list holds at least this object by then, so
    // its size less one cannot wrap around.
    parent.Adopt(LeaveParent());
    auto& siblings = parent._children;
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    std::rotate(place, siblings.end() - 1, siblings.end());
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<SceneObject>::get);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            // This takes the real parent, not Parent(), so ".." from a top object reaches the
            // scene's nameless root and its other top objects. One more ".." gives null and ends
            // the search.
            object = object->_parent;
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(object->_children, step, &SceneObject::_name);
            object = child == object->_children.end() ? nullptr : child->get();
        }
        if (!object)
            break;
    }
    return object;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name, Inactive inactive) const {
    Ref<SceneObject> found;
    Walk(inactive, [&](SceneObject& object) {
        if (&object != this && object._name == name)
            found = object;
        return !found;
    });
    return found;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // CatchUp may wake the component at once, so both pointers must be set before it.
    attached._object = this;
    attached._transform = _transform.get();
    Service<World>().NoteStructureChange();
    attached.CatchUp();
    return attached;
}

// Leaves the active flag alone. SetParent refreshes it afterwards, and SetSiblingIndex need not,
// as the parent is the same.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->_transform->MarkStale();
    Service<World>().NoteStructureChange();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto& siblings = _parent->_children;
    // The place is looked up through `_parent` and by this object's address, so it must be found
    // before the pointer is moved out and `_parent` is cleared. The object must have a parent.
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    Service<World>().NoteStructureChange();
    return self;
}

/// All flags change before any component hears of it, so that each finds the hierarchy as it will be.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    MarkActive(affected);
    for (Component* component : affected)
        component->CatchUp();
}

void SceneObject::MarkActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_asleep && !_dying && (!_parent || _parent->_active);
    // Children depend on this object only through `_active`, so if that stays the same nothing
    // below can change and the walk ends here. A child whose own switch is off stops it likewise.
    if (active == _active)
        return;
    _active = active;
    Service<World>().NoteStructureChange();
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->MarkActive(affected);
}

} // namespace Engine
