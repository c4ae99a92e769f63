// The keys of one property of one object, as a clip's file gives them (docs/content/motion.md). It is part of a shared
// asset: it knows the way to its target, but holds none.
#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <string>

namespace Engine {

class SceneObject;

class Track {
public:
    /// `target` is such as "Head:rotation" or "Head/Lamp:Light2D.color.a". Throws DataError.
    Track(std::string_view target, const DataNode& keys, Ease usualEase);

    /// The object or component that it changes; empty when `root` has none such.
    Ref<Tracked> FindTarget(SceneObject& root) const;
    /// `target` is what FindTarget gave.
    void Apply(Tracked& target, float time) const { _apply(target, time); }

    float LastKeyTime() const { return _lastKeyTime; }
    /// Its file and its name there.
    const std::string& Place() const { return _place; }

private:
    class Reader;

    std::string _objectPath;
    std::string _componentKey; // Empty for a property of the object itself.
    std::string _place;
    std::function<void(Tracked&, float)> _apply;
    float _lastKeyTime = 0;
};

} // namespace Engine
