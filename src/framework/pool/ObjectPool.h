// Keeps inactive scene objects for reuse, in one queue to a tag. The scene lists the tags and their templates.
#pragma once

#include "engine/scene/Template.h"
#include "framework/Basics.h"

#include <deque>
#include <map>

namespace Orvane::Utility {

/// Tells the pool which queue its object belongs in.
class PooledObject final : public Component {
public:
    std::string poolTag;

    REFLECT(PooledObject, (), poolTag);
};

class ObjectPool final : public Component {
public:
    struct PoolItem {
        std::string tag;
        std::shared_ptr<Engine::Template> objectTemplate;
        int size = 0; ///< How many to make at once.

        REFLECT(PoolItem, (), tag, objectTemplate, size);
    };

    /// The longest idle object, or a new one, active at that place. None, with a warning, for an unknown tag.
    Ref<SceneObject> GetFromPool(const std::string& tag, Vec3 position = Vec3(0), float angle = 0);
    void ReturnToPool(Ref<SceneObject> obj);
    /// After that many seconds of scaled time.
    void ReturnToPool(Ref<SceneObject> obj, float delay) { StartRoutine(ReturnAfter(obj, delay)); }

    void PreloadObjects(const std::string& tag, int count);
    /// Destroys the idle objects; the tag stays known.
    void ClearPool(const std::string& tag);
    void ClearAllPools();
    /// The number of idle objects.
    int GetPoolSize(const std::string& tag) const;

    std::vector<PoolItem> poolItems;

    REFLECT(ObjectPool, (), poolItems);

private:
    using Queue = std::deque<Ref<SceneObject>>;

    void OnWake() override;
    Routine ReturnAfter(Ref<SceneObject> obj, float delay);
    Ref<SceneObject> MakeInactive(const std::string& tag) const;
    /// Null, with a warning, for an unknown tag.
    Queue* FindQueue(const std::string& tag);

    std::map<std::string, Queue> _poolDictionary;
    std::map<std::string, std::shared_ptr<Engine::Template>> _templateDictionary;
};

} // namespace Orvane::Utility
