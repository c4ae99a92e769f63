#include "engine/text/Text.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// 0, a half or 1 on each axis, from the top left.
Vec2 ShareOf(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f; // A row of the three-by-three grid.
}

bool IsSameScale(float left, float right) {
    return std::abs(left - right) <= left * 1e-4f;
}

} // namespace

void Text::OnWake() {
    Service<Fonts>().languageChanged.Connect(*this, &Text::ForgetShape);
}

void Text::SetText(std::string value) {
    _visibleCharacters = TextMesh::kAllCharacters;
    if (value == text)
        return;
    text = std::move(value);
    ForgetShape();
}

void Text::SetFontSize(float value) {
    if (std::exchange(fontSize, value) != value)
        ForgetShape();
}

void Text::SetMargin(Vec4 value) {
    if (std::exchange(margin, value) != value)
        MarkLayoutDirty();
}

float Text::PreferredWidth() {
    const TextLayout unwrapped = TextLayout::Wrap(Shaped(), TextLayout::kUnlimitedWidth, lineSpacing);
    return std::ceil(unwrapped.size.x) + margin.x + margin.z;
}

float Text::PreferredHeight(float width) {
    return std::ceil(LayoutFor(width - margin.x - margin.z).size.y) + margin.y + margin.w;
}

int Text::LineCount() {
    return static_cast<int>(LayoutFor(InnerRect().Size().x).lines.size());
}

bool Text::Overflows() {
    constexpr float kTolerance = 0.5f;
    const Vec2 room = InnerRect().Size();
    const TextLayout& layout = LayoutFor(room.x);
    const float blankAboveAndBelow = (lineSpacing - 1) * fontSize;
    return !layout.lines.empty() &&
           (layout.size.x > room.x + kTolerance || layout.size.y - blankAboveAndBelow > room.y + kTolerance);
}

const ShapedText& Text::Shaped() {
    Fonts& fonts = Service<Fonts>();
    const std::string& wanted = language.empty() ? fonts.Language() : language;
    if (!_shaped || _shapedLanguage != wanted) {
        _shaped = ShapedText::Shape(fonts, RichText::Parse(text, {.size = fontSize, .bold = bold}), typeface, wanted);
        _shapedLanguage = wanted;
        _layout.reset();
    }
    return *_shaped;
}

std::size_t Text::VisibleCharacters() {
    return std::min(_visibleCharacters, Shaped().characters.size());
}

LayoutSize Text::Measure(Axis axis, float width) {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight(width)};
}

void Text::Paint(Painter& painter, Color tint) {
    if (text.empty() || !(painter.PixelsPerUnit() > 0))
        return;
    const Rect box = InnerRect();
    const TextLayout& layout = LayoutFor(box.Size().x);
    const Vec2 share = ShareOf(alignment);
    const float scale = ChooseMeshScale(painter.PixelsPerUnit());
    if (!_mesh || _mesh->IsStale() || !IsSameScale(_mesh->PixelsPerUnit(), scale))
        _mesh.emplace(Shaped(), layout, share.x, scale);

    const Vec2 inset = (box.Size() - layout.size) * share;
    _mesh->Paint(painter, {box.min.x + inset.x, box.max.y - inset.y}, tint, _visibleCharacters);
}

void Text::ForgetShape() {
    _shaped.reset();
    MarkLayoutDirty();
}

const TextLayout& Text::LayoutFor(float width) {
    const ShapedText& shaped = Shaped();
    const float maxWidth = wrap ? width : TextLayout::kUnlimitedWidth;
    if (!_layout || _layoutWidth != maxWidth) {
        _layout = TextLayout::Wrap(shaped, maxWidth, lineSpacing);
        _layoutWidth = maxWidth;
        _mesh.reset();
    }
    return *_layout;
}

Rect Text::InnerRect() {
    const Rect outer = LocalRect();
    return {outer.min + Vec2(margin.x, margin.w), outer.max - Vec2(margin.z, margin.y)};
}

// While the text grows or shrinks, rasterising it anew at each scale would be slow, make it shimmer, and fill the glyph
// atlas with sizes that never come back. It is then stretched from a few fixed sizes, and is sharp again as soon as it
// rests. A scale unlike that of the last paint counts as a change however long ago that paint was, since a text drawn
// only now and then may be caught at a new scale each time in a zoom. Only a second paint in one frame, for another
// camera, takes its own scale.
float Text::ChooseMeshScale(float pixelsPerUnit) {
    const bool isSecondPaintOfFrame = std::exchange(_paintedFrame, Time::FrameCount()) == Time::FrameCount();
    const float previous = std::exchange(_paintedScale, pixelsPerUnit);
    if (isSecondPaintOfFrame || previous == 0 || IsSameScale(previous, pixelsPerUnit))
        return pixelsPerUnit;
    return std::exp2(std::ceil(std::log2(pixelsPerUnit) * 2) / 2);
}

} // namespace Engine
