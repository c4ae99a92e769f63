// Follows the paths in one component's fields: "Lid/Hinge" and "../Reel" from its own object, "." for that object,
// "/Bench" from the top of the file. ":Type" or ":Type#2" at the end picks among several components that would fit.
#pragma once

#include "engine/core/DataNode.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class PathResolver final : public ReferenceResolver {
public:
    PathResolver(SceneObject& own, SceneObject& top) : _own(own), _top(top) {}

    Tracked& Resolve(const DataNode& path, const std::function<bool(Tracked&)>& fits,
                     std::string_view wanted) const override;

private:
    SceneObject& _own;
    SceneObject& _top;
};

/// The component that "Type" or "Type#2" names on the object, or null.
Component* FindComponentByKey(const SceneObject& object, std::string_view key);

} // namespace Engine
