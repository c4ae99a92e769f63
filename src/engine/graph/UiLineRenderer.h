// Draws the lines of a graph on its canvas. Before each picture it asks its listeners to hand it the lines to draw
// (`rebuilding`), so that a graph's owner draws its connections and the pointer its line in the making.
#pragma once

#include "engine/core/Signal.h"
#include "engine/graph/LineGraphic.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Engine::Graph {

class UiLineRenderer : public Graphic {
public:
    /// Sent once a frame, after the frame's steps; listeners call Draw.
    Signal<UiLineRenderer&> rebuilding;

    /// Adds a copy to this frame's lines. The points are in the canvas's space.
    void Draw(const LineGraphic& line);
    const std::vector<LineGraphic>& Lines() const { return _lines; }

    /// Where the markers of an animated line stand at a time, in seconds.
    static std::vector<Vec2> MarkerPositions(const LineGraphic& line, double time);

    /// Collects the lines now rather than at the end of the frame.
    void Rebuild();

    void Paint(Painter& painter, Color tint) override;
    LayoutSize Measure(Axis /*axis*/, float /*width*/) override { return {}; }

private:
    /// How far along the line each marker stands at a time.
    static std::vector<float> MarkerDistances(const LineGraphic& line, double time);

    void OnAfterFrame() override { Rebuild(); }
    void PaintLine(Painter& painter, const LineGraphic& line, Color tint) const;
    void PaintMarkers(Painter& painter, const LineGraphic& line, Color tint) const;

    std::vector<LineGraphic> _lines;
    double _time = 0;

    REFLECT(UiLineRenderer, (Graphic));
};

} // namespace Engine::Graph
