#include "engine/scene/World.h"

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/ComponentSteps.h"
#include "platform/Memory.h"

#include <algorithm>

namespace Engine {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    const auto place = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
    if (place == owners.end())
        return nullptr;
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

std::vector<Component*> ComponentsWithin(const SceneObject& top) {
    std::vector<Component*> components;
    top.Walk(Inactive::Include, [&](const SceneObject& object) {
        for (const auto& component : object.Components())
            components.push_back(component.get());
        return true;
    });
    return components;
}

} // namespace

World::World() {
    Service<ComponentSteps>(); // Made first, so that it outlasts the last component.
    _scenes.push_back(std::make_unique<Scene>("", std::make_unique<SceneObject>("")));
    KeptRoot()._isSceneRoot = KeptRoot()._active = true;
    KeptRoot()._asleep = false;

    FrameLoop::On(Phase::Destruction).Connect(*this, &World::FinishFrame);
    Application::Current().tearingDown.Connect(*this, [this] {
        UnloadAllButKept();
        EndAllWithin(KeptRoot());
        FinishFrame();
        KeptRoot()._children.clear();
    });
}

Scene& World::Add(std::string address, std::unique_ptr<SceneObject> root, bool alone) {
    if (alone)
        UnloadAllButKept();
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(address), std::move(root)));
    if (alone)
        _mainScene = scene;
    scene.Root()._isSceneRoot = true;
    Wake(scene.Root());
    return scene;
}

SceneObject& World::AddObject(std::unique_ptr<SceneObject> object, SceneObject& parent,
                              const std::function<void(SceneObject&)>& prepare) {
    SceneObject& added = parent.Adopt(std::move(object));
    if (prepare)
        prepare(added);
    Wake(added);
    return added;
}

void World::Wake(SceneObject& object) {
    object._asleep = false;
    object.RefreshActive();
}

void World::Unload(Scene& scene) {
    if (scene.Root()._dying)
        return;
    EndAllWithin(scene.Root());
    scene.EndLife();
    _remains.push_back(TakeOut(_scenes, scene));
    _hasUnloaded = true;
    NoteStructureChange();
}

void World::DestroyNow(SceneObject& object) {
    if (object._dying || !object._parent)
        return;
    EndAllWithin(object);
    _remains.push_back(object.LeaveParent());
}

void World::RemoveNow(Component& component) {
    component._dying = true;
    component.CatchUp();
    if (std::exchange(component._woken, false))
        component.Run(&Component::OnDestroy, "OnDestroy");
    component.EndLife();
    _remains.push_back(TakeOut(component.Object()._components, component));
    NoteStructureChange();
}

/// All are disabled, then all are told, and only then are they gone, so that each can still reach the others.
void World::EndAllWithin(SceneObject& object) {
    object.Walk(Inactive::Include, [](SceneObject& part) { return part._dying = true; });
    object.RefreshActive();
    for (Component* component : ComponentsWithin(object))
        if (std::exchange(component->_woken, false))
            component->Run(&Component::OnDestroy, "OnDestroy");
    object.Walk(Inactive::Include, [](SceneObject& part) {
        for (const auto& component : part._components)
            component->EndLife();
        part.EndLife();
        return true;
    });
}

/// The newest goes first, because a scene may lean on those loaded before it.
void World::UnloadAllButKept() {
    for (std::size_t index = _scenes.size() - 1; index > 0; index = std::min(index, _scenes.size()) - 1)
        Unload(*_scenes[index]);
}

void World::FinishFrame() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
            if (component)
                RemoveNow(*component);
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {}))
            if (object)
                DestroyNow(*object);
    }
    if (_remains.empty())
        return;
    Routines::EndOrphans();
    std::exchange(_remains, {}).clear();
    // A scene's pictures and sounds leave gaps in the heap that the next one fills only in part; held on to, they add
    // up play after play. Its objects, routines and tweens are packed, and their places wait for the next scene's.
    if (std::exchange(_hasUnloaded, false))
        Platform::ReturnFreeMemory();
}

} // namespace Engine
