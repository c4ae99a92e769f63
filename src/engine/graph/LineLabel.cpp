/*
 * Sets a label's text and moves its object halfway along a line, changing nothing when no text is
 * found or the line is empty.
 */
#include "engine/graph/LineLabel.h"

#include "engine/graph/LineGeometry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"

namespace Engine::Graph {

void LineLabel::SetText(const std::string& text) {
    // Inactive texts are searched too, so a hidden label still takes its text.
    if (const Ref<Text> shown = Object().GetInChildren<Text>(Inactive::Include))
        shown->SetText(text);
}

void LineLabel::PlaceOn(std::span<const Vec2> line) {
    if (!line.empty())
        Transform().SetPosition(LineGeometry::PointAt(line, LineGeometry::Length(line) / 2));
}

} // namespace Engine::Graph
