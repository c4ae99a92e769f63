/*
 * Hands out scene objects by tag and takes them back for reuse. Waking gives each tag that has a
 * template a queue and a template entry, then fills the queue with inactive copies. Taking draws
 * from the front of the queue and returning adds to the back, guided by the tag that each copy
 * carries in its PooledObject.
 */
#include "framework/pool/ObjectPool.h"

#include <algorithm>

namespace Orvane::Utility {

void ObjectPool::OnWake() {
    for (const PoolItem& item : poolItems) {
        if (!item.objectTemplate)
            continue;
        _poolDictionary.try_emplace(item.tag);
        // The first template listed for a tag wins, but a repeated entry still adds its size:
        // sizes 3 and 2 under one tag make five copies of the first template.
        _templateDictionary.try_emplace(item.tag, item.objectTemplate);
        PreloadObjects(item.tag, item.size);
    }
}

Ref<SceneObject> ObjectPool::GetFromPool(const std::string& tag, Vec3 position, float angle) {
    Queue* queue = FindQueue(tag);
    if (!queue)
        return {};
    Ref<SceneObject> obj;
    // References to objects that no longer exist are dropped on the way: from gone, A, B it takes
    // A and leaves B.
    for (; !obj && !queue->empty(); queue->pop_front())
        obj = queue->front();
    if (!obj)
        obj = MakeInactive(tag);

    obj->SetActive(true);
    obj->Transform().SetPosition(position);
    obj->Transform().SetAngle(angle);
    return obj;
}

void ObjectPool::ReturnToPool(Ref<SceneObject> obj) {
    const Ref<PooledObject> pooled = obj->Get<PooledObject>();
    if (!pooled) {
        Log::Warning("对象没有PooledObject组件，无法返回池中");
    } else if (Queue* queue = FindQueue(pooled->poolTag)) {
        obj->SetActive(false);
        queue->push_back(obj);
    }
}

Routine ObjectPool::ReturnAfter(Ref<SceneObject> obj, float delay) {
    co_await Seconds(delay);
    // The object may have been destroyed during the wait.
    if (obj)
        ReturnToPool(obj);
}

void ObjectPool::PreloadObjects(const std::string& tag, int count) {
    if (!_templateDictionary.contains(tag)) {
        Log::Warning("预制体字典中不存在标签: " + tag);
        return;
    }
    for (int made = 0; made < count; ++made)
        _poolDictionary[tag].push_back(MakeInactive(tag));
}

void ObjectPool::ClearPool(const std::string& tag) {
    Queue* queue = FindQueue(tag);
    if (!queue)
        return;
    // The queue is emptied before the first object is destroyed, and its map entry stays, so
    // ClearAllPools can call this while iterating the map.
    for (const Ref<SceneObject>& obj : std::exchange(*queue, {})) {
        if (obj)
            obj->Destroy();
    }
}

void ObjectPool::ClearAllPools() {
    for (const auto& [tag, queue] : _poolDictionary)
        ClearPool(tag);
}

int ObjectPool::GetPoolSize(const std::string& tag) const {
    const auto found = _poolDictionary.find(tag);
    if (found == _poolDictionary.end())
        return 0;
    // References to objects that are gone may still be queued, so they are not counted.
    return static_cast<int>(std::ranges::count_if(found->second, &Ref<SceneObject>::operator bool));
}

/// Under the pool's object, so that it goes with the pool's scene.
Ref<SceneObject> ObjectPool::MakeInactive(const std::string& tag) const {
    return _templateDictionary.at(tag)->Instantiate(&Object(), [&](SceneObject& obj) {
        obj.SetActive(false);
        // A template may bring its own PooledObject; its tag is overwritten so that the copy
        // returns to this queue.
        const Ref<PooledObject> pooled = obj.Get<PooledObject>();
        (pooled ? *pooled : obj.Add<PooledObject>()).poolTag = tag;
    });
}

ObjectPool::Queue* ObjectPool::FindQueue(const std::string& tag) {
    const auto found = _poolDictionary.find(tag);
    if (found != _poolDictionary.end())
        return &found->second;
    Log::Warning("对象池中不存在标签: " + tag);
    return nullptr;
}

} // namespace Orvane::Utility
