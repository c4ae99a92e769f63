// A rectangle of a canvas, anchored in its parent's rectangle; canvas units, y up. It places its object's transform at
// its pivot. Moving the transform instead works too: the anchored position follows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSize.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;

class UiRect : public Component {
public:
    /// Part of the parent's rectangle, from 0 to 1: a point pins this one, a span stretches it.
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 pivot{0.5f};
    Vec2 position{0};       ///< Of the pivot, from the same place of the anchored span.
    Vec2 size{0};           ///< Added to the size of the anchored span.
    bool fitWidth = false;  ///< Takes the width that its content prefers.
    bool fitHeight = false; ///< Takes the height that its content prefers.
    bool clip = false;      ///< Descendants are neither seen nor hit outside it.

    Vec2 Size() const;
    void SetSize(Vec2 value);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    float AnchoredX() const { return AnchoredPosition().x; }
    float AnchoredY() const { return AnchoredPosition().y; }
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredY()}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredX(), y}); }

    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    /// The box around it in the world or, on a screen canvas, on the screen.
    Rect WorldBounds() const;
    bool ContainsWorldPoint(Vec2 point) const;
    /// None when it is on no canvas, or no camera shows its canvas.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// Null when the parent object has no rectangle.
    UiRect* ParentRect() const { return Neighbours().parent; }

    /// Says that what it measures has changed. It is laid out again before it is next drawn.
    void MarkLayoutDirty();
    /// Lays it and its descendants out now, active or not.
    void UpdateLayout();
    /// Only fits and places this rectangle, and has its layout group place the children.
    void UpdateOwnLayout();
    /// What its layout group or graphic asks for, as amended by its layout element. Remembered until it changes.
    LayoutSize Measure(Axis axis, float width);

private:
    friend Canvas;
    friend LayoutGroup;

    /// What the rectangle works with; looked up again only after the scene's structure has changed.
    struct NeighbourCache {
        std::optional<std::uint64_t> structureVersion;
        UiRect* parent = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* canvasGroup = nullptr;
        Graphic* graphic = nullptr;
        LayoutElement* element = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        std::vector<UiRect*> children; ///< The nearest rectangles below that are switched on.
    };

    void OnEnable() override;
    void OnDisable() override { MarkLayoutDirty(); }

    const NeighbourCache& Neighbours() const;
    /// With the scene's structure version already at hand, as it is for each rectangle of a canvas.
    const NeighbourCache& Neighbours(std::uint64_t version) const;
    /// As UpdateOwnLayout(); a canvas that has just laid the parent out passes its area. Gives the own local rectangle.
    Rect UpdateOwnLayout(std::uint64_t version, std::optional<Rect> knownParentArea);
    Rect ParentArea() const;
    Vec2 SizeIn(const Rect& parentArea) const;
    /// Around the pivot.
    Rect RectOfSize(Vec2 extent) const;
    Vec2 AnchorPoint(const Rect& parentArea) const;
    void MoveTransform(Vec2 localPosition);
    void FitToContent();
    void PlaceAt(Vec2 bottomLeft, Vec2 extent, const Rect& parentArea);

    mutable NeighbourCache _neighbours;
    std::array<std::optional<LayoutSize>, 2> _measured;
    float _measuredWidth = 0;
    Vec2 _placedAt{0}; ///< Where it last put the transform; any other place is somebody else's doing.
    Vec2 _arrangedSize{0};
    bool _isDirty = true;
    bool _hasChangedWithin = true; ///< It or a descendant was marked dirty since its canvas last looked.

    REFLECT(UiRect, (), anchors, pivot, position, size, fitWidth, fitHeight, clip);
};

} // namespace Engine
