// A text that rides on a graph's line, at the middle of its length. It stands on an object of its own under the line
// renderer; its text is the first text found on it or below it.
#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <string>

namespace Engine::Graph {

class GraphManager;

class LineLabel : public Component {
public:
    Ref<GraphManager> graphManager;

    void SetText(const std::string& text);
    /// Moves it to the middle of the line, whose points are in world space.
    void PlaceOn(std::span<const Vec2> line);

    REFLECT(LineLabel, ());
};

} // namespace Engine::Graph
