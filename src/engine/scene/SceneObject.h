// A named place in a scene's hierarchy that carries components. Its parent or its scene owns it, and it owns its
// children and components. Everyone else keeps a Ref; a plain pointer is good only until the end of the frame.
#pragma once

#include "engine/core/Packed.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

/// Whether a search also looks at inactive objects.
enum class Inactive : bool { Skip, Include };

/// What stays as it is when an object gets a new parent.
enum class Keep : bool { LocalPose, WorldPose };

class SceneObject final : public Tracked, public PackedInMemory<SceneObject> {
public:
    /// Objects are made by Create, CreateChild, a Template or a scene file.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    /// At the top of the main scene, which is the last one loaded alone.
    static SceneObject& Create(std::string name);
    SceneObject& CreateChild(std::string name);

    /// At the end of this frame.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    Engine::Transform& Transform() const { return *_transform; }

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Its own switch and those of all its ancestors are on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Becomes the last child; with null, the last object at the top of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    std::size_t SiblingIndex() const;
    /// An index beyond the end means the last place.
    void SetSiblingIndex(std::size_t index);

    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;
    /// By a path such as "Lid", "Lid/Hinge" or "../Reel", active or not.
    Ref<SceneObject> Find(std::string_view path);
    /// The first of that name among all descendants, depth first.
    Ref<SceneObject> FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;

    /// On an active object the component has woken and been enabled by the time this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // T is a component class or an interface. The searches through the hierarchy begin with the object itself.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !Parent() ? own : Parent()->GetInParents<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Walk(inactive, [&](const SceneObject& object) { return !(found = object.Get<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Walk(inactive, [&](const SceneObject& object) { return object.Collect(found), true; });
        return found;
    }

    /// Visits this object and its descendants depth first, until `visit` gives false. Skipping goes by each
    /// descendant's own switch, so it means the same under an object that is not yet active.
    template <class Visit>
    bool Walk(Inactive inactive, const Visit& visit) const {
        if (!visit(const_cast<SceneObject&>(*this)))
            return false;
        for (const auto& child : _children)
            if ((child->_activeSelf || inactive == Inactive::Include) && !child->Walk(inactive, visit))
                return false;
        return true;
    }

private:
    friend class Component;
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
    }

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void RefreshActive();
    void MarkActive(std::vector<Component*>& affected);

    // Members go in the reverse order: the name, the tag and the transform stay for the destructors of the children
    // and the components.
    std::string _name;
    std::string _tag;
    mutable Engine::Transform::Derived _derivedPose; // Before the transform, which refers to it.
    std::unique_ptr<Engine::Transform> _transform = std::make_unique<Engine::Transform>(*this, _derivedPose);
    SceneObject* _parent = nullptr; // At the top of a scene, the scene's nameless root.
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _isSceneRoot = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _asleep = true; // Built but not yet given to the world: never active, whatever the switch says.
    bool _dying = false;
};

} // namespace Engine
