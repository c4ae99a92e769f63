/*
 * Takes a label's text through parsing, shaping, layout and painting in one call, with the fonts
 * and language of the shared `Fonts`.
 */
#include "engine/text/DebugLabels.h"

#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/render/Painter.h"
#include "engine/text/TextMesh.h"

namespace Engine {

void DrawDebugLabel(Painter& painter, Vec2 topLeft, std::string_view text, float fontSize, Color color) {
    constexpr float kLineSpacing = 1.3f;
    Fonts& fonts = Service<Fonts>();
    const ShapedText shaped =
        ShapedText::Shape(fonts, RichText::Parse(text, {.size = fontSize}), Typeface::Sans, fonts.Language());
    // Width never breaks a line here, so a long label runs on.
    const TextLayout layout = TextLayout::Wrap(shaped, TextLayout::kUnlimitedWidth, kLineSpacing);
    // The painter's y counts upwards, hence the subtraction.
    TextMesh(shaped, layout, 0, painter.PixelsPerUnit())
        .Paint(painter, {topLeft.x, Screen::kHeight - topLeft.y}, color);
}

} // namespace Engine
