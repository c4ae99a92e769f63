// One piece of a drill's trail, cooling from white through orange and red to black and fading, after which its
// object goes. It sits beside the line renderer that draws the piece.
#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/tween/TweenSequence.h"
#include "framework/Basics.h"

namespace Orvane {

class HeatLineSegmentController : public Component {
public:
    float duration = 4; ///< Seconds from its first frame to its end.
    Color whiteColor{1, 1, 1, 1};
    Color orangeColor{1, 0.5f, 0, 1};
    Color redColor{1, 0, 0, 1};
    Color coldColor{0, 0, 0, 1};

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override { sequence.Kill(); }

    void Paint(Color color) const;

    Ref<Engine::LineRenderer> lineRenderer;
    Engine::TweenSequence sequence;

    REFLECT(HeatLineSegmentController, (), duration, whiteColor, orangeColor, redColor, coldColor);
};

} // namespace Orvane
