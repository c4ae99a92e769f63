// Something drawn in a rectangle of a canvas: the base of images and texts. An object has at most one.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <memory>

namespace Engine {

enum class TimeBase : bool { Scaled, Unscaled };

class Graphic : public Component {
public:
    Color color;
    bool pointerTarget = false;         ///< Whether the pointer hits it. A control turns this on for its own.
    std::shared_ptr<Material> material; ///< None is the plain sprite shader.

    void SetColor(Color value) { color = value; }
    /// Replaces `material` by a copy that is this graphic's alone, unless it is that already. Never null.
    std::shared_ptr<Material> OwnMaterial();

    /// The object's rectangle, which is added if it is missing.
    UiRect& GetRect();
    Rect LocalRect();

    /// A second colour, white at first, that multiplies `color`; it is what cross-fades change.
    Color Fade() const;
    /// From the present fade, linearly; a duration of 0 sets it at once.
    void CrossFade(Color target, float duration, TimeBase timeBase);
    void CrossFadeAlpha(float alpha, float duration, TimeBase timeBase = TimeBase::Scaled);

    /// Draws in the rectangle's own space. `tint` is `color` with the fade and the groups' alpha applied.
    virtual void Paint(Painter& painter, Color tint) = 0;
    /// `width` is the rectangle's width; it only matters for the vertical axis.
    virtual LayoutSize Measure(Axis axis, float width) = 0;
    /// Whether Paint reaches every point of `area`, in the canvas's space. Only an upright rectangle can.
    virtual bool Fills(const Rect& /*area*/) { return false; }

protected:
    /// Call it when what Measure answers has changed.
    void MarkLayoutDirty() { GetRect().MarkLayoutDirty(); }
    void OnEnable() override { MarkLayoutDirty(); }

private:
    std::weak_ptr<Material> _ownMaterial;
    Ref<UiRect> _rect;
    Color _fadeFrom;
    Color _fadeTo;
    double _fadeStart = 0;
    float _fadeDuration = 0;
    TimeBase _fadeTimeBase = TimeBase::Scaled;

    REFLECT(Graphic, (), color, pointerTarget, material);
};

} // namespace Engine
