// Fills a component's reference fields from its own object and that object's descendants, by their annotations:
//     static void Annotate(Engine::TypeInfo& type) { type.Field("lamp").Annotate(FindComponentAttribute{"Bulb"}); }
//     void OnWake() override { KelmoTool::FindComponents(*this); }
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Orvane {

/// Marks a field that holds the id of a sorting layer, for tools. It does nothing in the game.
struct CustomSortingLayerAttribute {};

namespace Framework::Core {

/// For a `Ref` field: the first component that fits. With none, the field keeps its value.
struct FindComponentAttribute {
    std::string goName;    ///< If not empty, the name of the component's object,
    bool getChild = false; ///< or with this, of that object's parent.
};

/// For a vector of `Ref`: every component that fits.
struct FindComponentsInChildrenAttribute {};

namespace KelmoTool {

/// Looks at inactive objects too. The component's type must be registered.
void FindComponents(Engine::Component& component);

} // namespace KelmoTool
} // namespace Framework::Core
} // namespace Orvane
