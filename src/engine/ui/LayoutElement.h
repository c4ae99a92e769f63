// Overrules what a rectangle's content asks of the layout. A negative figure leaves that one to the content.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSize.h"

namespace Engine {

class LayoutElement : public Component {
public:
    static constexpr float kUnset = -1;

    Vec2 MinSize() const { return minSize; }
    Vec2 PreferredSize() const { return preferredSize; }
    void SetMinWidth(float width);
    void SetPreferredWidth(float width);
    bool IgnoresLayout() const { return ignoreLayout; }

    LayoutSize Amend(Axis axis, LayoutSize content) const;

private:
    Vec2 minSize{kUnset};
    Vec2 preferredSize{kUnset};
    Vec2 flexible{kUnset};
    bool ignoreLayout = false; ///< The parent's layout group leaves this rectangle to its anchors.

    REFLECT(LayoutElement, (), minSize, preferredSize, flexible, ignoreLayout);
};

} // namespace Engine
