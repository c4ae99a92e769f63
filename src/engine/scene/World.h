// The service that owns the loaded scenes and is the one place where objects and components die. Game code reaches it
// through Scenes and SceneObject. What dies is gone for every Ref at once, but its memory stays until the destruction
// phase of the frame, so a method may destroy its own object and return in peace.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A loaded scene. It owns its objects through a nameless root.
class Scene : public Tracked {
public:
    Scene(std::string address, std::unique_ptr<SceneObject> root)
        : _address(std::move(address)), _root(std::move(root)) {}

    const std::string& Address() const { return _address; }
    /// Its children are the objects at the top of the scene.
    SceneObject& Root() const { return *_root; }

private:
    friend class World;

    std::string _address;
    std::unique_ptr<SceneObject> _root;
};

class World : public Tracked {
public:
    World();

    /// Takes a root that was built asleep and wakes it. Alone, it first unloads all others and becomes the main scene.
    Scene& Add(std::string address, std::unique_ptr<SceneObject> root, bool alone);
    /// Takes an object that was built asleep and wakes it.
    SceneObject& AddObject(std::unique_ptr<SceneObject> object, SceneObject& parent,
                           const std::function<void(SceneObject&)>& prepare);
    void Unload(Scene& scene);

    /// In the order of loading, after the scene of objects that are kept across loads.
    std::span<const std::unique_ptr<Scene>> Scenes() const { return _scenes; }
    SceneObject& KeptRoot() const { return _scenes.front()->Root(); }
    SceneObject& MainRoot() const { return _mainScene ? _mainScene->Root() : KeptRoot(); }

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void RemoveLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyNow(SceneObject& object);

    void NoteStructureChange() { ++_structureVersion; }
    std::uint64_t StructureVersion() const { return _structureVersion; }

private:
    static void Wake(SceneObject& object);
    void RemoveNow(Component& component);
    static void EndAllWithin(SceneObject& object);
    void UnloadAllButKept();
    void FinishFrame();

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _mainScene;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Tracked>> _remains;
    std::uint64_t _structureVersion = 0;
    bool _hasUnloaded = false; ///< A scene is among the remains.
};

} // namespace Engine
