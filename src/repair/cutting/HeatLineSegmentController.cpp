/*
 * Cools a line from white through orange and red to its cold colour, fades it out and then
 * destroys its object. OnWake must find the LineRenderer first, as Paint uses it unchecked and
 * OnStart builds no sequence without it.
 */
#include "repair/cutting/HeatLineSegmentController.h"

#include "engine/tween/Tweens.h"

namespace Orvane {

namespace Tweens = Engine::Tweens;
using Engine::Ease;

void HeatLineSegmentController::OnWake() {
    lineRenderer = Object().Get<Engine::LineRenderer>();
    if (!lineRenderer) {
        Log::Error("HeatLineSegmentController需要LineRenderer组件");
        return;
    }
    Paint(whiteColor);
}

void HeatLineSegmentController::OnStart() {
    if (!lineRenderer)
        return;
    const auto paint = [this](Color color) { Paint(color); };
    const auto cool = [&](Color from, Color to, float share, Ease ease) {
        return Tweens::Value<Color>(*this, from, to, share * duration, paint).WithEase(ease);
    };
    // The shares add up to 1, so a duration of 4 gives 0.4, 1.2, 1.2 and 1.2 s.
    sequence = Tweens::Sequence(*this)
                   .Append(cool(whiteColor, orangeColor, 0.1f, Ease::InOutQuad))
                   .Append(cool(orangeColor, redColor, 0.3f, Ease::InOutQuad))
                   .Append(cool(redColor, coldColor, 0.3f, Ease::InOutQuad))
                   .Append(cool(coldColor, coldColor.WithAlpha(0), 0.3f, Ease::InQuad))
                   .AppendCall([this] { Object().Destroy(); });
}

void HeatLineSegmentController::Paint(Color color) const {
    lineRenderer->SetColor(color);
}

} // namespace Orvane
