// The base of every component that is drawn. While enabled it stands in the draw list, and Paint is called in draw
// order for each picture; a headless run may never call it, so game state must not depend on it. A whole canvas is one
// renderer that paints its graphics one after the other. Subclasses that override OnEnable or OnDisable call these.
#pragma once

#include "engine/render/DrawOrder.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class DrawList;
class Painter;

class Renderer : public Component {
public:
    Renderer();

    virtual void Paint(Painter& painter) = 0;
    virtual DrawSpace Space() const { return DrawSpace::World; }
    /// Whether what it paints this frame replaces every pixel of the screen, whatever lies below. Then no camera
    /// need draw to the screen, since the screen's renderers are painted over the cameras' pictures.
    virtual bool HidesScreen() { return false; }
    /// Also tells pointing which of two things is on top.
    DrawOrder Order() const { return {Space(), sortingLayer, sortingOrder, _serial}; }

    /// Replaces `material` by a copy that is this renderer's alone, unless it is that already. Never null.
    std::shared_ptr<Material> OwnMaterial();

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    std::shared_ptr<Material> material; ///< Shared with others; none is the plain sprite shader.
    MaskInteraction maskInteraction = MaskInteraction::None;
    int viewGroup = 0; ///< In the world, only cameras of the same group draw it.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend DrawList;

    std::weak_ptr<Material> _ownMaterial;
    std::uint64_t _serial;
    std::size_t _slot = 0; ///< In the draw list.

    REFLECT(Renderer, (), sortingLayer, sortingOrder, material, maskInteraction, viewGroup);
};

} // namespace Engine
