// A sprite in a rectangle of a canvas; without a sprite, a plain box of its colour.
#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FillDirection.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageMode : std::uint8_t {
    Stretched, ///< Over the whole rectangle; a sprite with a border is sliced, so that the border keeps its size.
    Fitted,    ///< As large as fits with the sprite's own proportions.
    Filled     ///< Stretched, but only `fillAmount` of it is drawn.
};
REFLECT_ENUM(ImageMode, Stretched, Fitted, Filled);

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageMode mode = ImageMode::Stretched;
    FillDirection fillDirection = FillDirection::LeftToRight;
    float fillAmount = 1;
    int segments = 1;               ///< How often a filled image repeats its sprite along the direction.
    Ref<RenderTarget> renderTarget; ///< Shown stretched in place of the sprite: what a camera draws into it.

    void SetSprite(std::shared_ptr<Sprite> value);
    /// Shown in place of `sprite` until it is taken back with null: a control's hover and pressed looks.
    void SetStandIn(std::shared_ptr<Sprite> standIn) { _standIn = std::move(standIn); }
    const Sprite* ShownSprite() const { return _standIn ? _standIn.get() : sprite.get(); }

    void Paint(Painter& painter, Color tint) override;
    /// The sprite's size in pixels.
    LayoutSize Measure(Axis axis, float width) override;
    bool Fills(const Rect& area) override;

protected:
    /// Live images are on a roster, so that what a render target shows can be found on the screen.
    void OnEnable() override;
    /// Lets a target's picture go with the target, which makes a new one when it shows again.
    void OnDisable() override;

private:
    void PaintFilled(Painter& painter, const Rect& area, Color tint) const;
    void PaintTarget(Painter& painter, const Rect& area, Color tint);

    std::shared_ptr<Sprite> _standIn;
    std::shared_ptr<Sprite> _targetSprite;

    REFLECT(Image, (Graphic), sprite, mode, fillDirection, fillAmount, segments, renderTarget);
};

} // namespace Engine
