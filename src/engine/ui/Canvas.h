// The root of a tree of rectangles, and the one renderer that draws their graphics, in the order of the hierarchy.
// A screen canvas covers the screen, so its objects' world positions are screen points. A world canvas stands wherever
// its object does, at the object's scale. A canvas below another is sorted and drawn by itself.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas : public Renderer {
public:
    DrawSpace space = DrawSpace::Screen;

    DrawSpace Space() const override { return space; }
    void Paint(Painter& painter) override;
    /// When one of its graphics is opaque, unclipped and over the whole screen.
    bool HidesScreen() override;

    /// Between the screen and the space that the canvas stands in; none when no camera shows it.
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    std::optional<Vec2> ToScreen(Vec2 point) const;

    /// Lays out what has changed and notes what is visible. Happens by itself once a frame.
    void Refresh();
    /// Appends the pointer targets at that point, topmost first.
    void CollectHits(Vec2 screenPoint, std::vector<SceneObject*>& hits) const;

private:
    /// What a rectangle's ancestors impose on it.
    struct Inherited {
        std::optional<Rect> clip;
        float alpha = 1;
        bool blocksPointer = true;
    };

    struct Visible {
        Ref<Graphic> graphic;
        Inherited inherited;
    };

    static Color TintOf(const Visible& visible);
    void OnEnable() override;
    void OnDisable() override;
    void Collect(UiRect& rect, Inherited inherited, std::uint64_t version, std::optional<Rect> parentArea);

    Ref<UiRect> _rect;
    std::vector<Visible> _visible;

    REFLECT(Canvas, (Renderer), space);
};

} // namespace Engine
