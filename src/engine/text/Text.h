// Rich text in a rectangle of a canvas. For text in the world, put it under a world canvas.
//
// It is laid out when asked or drawn, and only again after a change. Measuring works on an inactive object too.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/text/Fonts.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Graphic.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

enum class TextAlignment : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
REFLECT_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
REFLECT_ENUM(Typeface, Sans, Mono, Serif);

class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    /// With the tags of `RichText`. All of it becomes visible.
    void SetText(std::string value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);

    /// Between the rectangle's edges and the text: left, top, right, bottom.
    Vec4 Margin() const { return margin; }
    void SetMargin(Vec4 value);

    /// The width that needs no wrapping, margins included.
    float PreferredWidth();
    /// The height needed in a rectangle of that width, margins included.
    float PreferredHeight(float width);
    /// In its rectangle as that is now; 0 for an empty text.
    int LineCount();
    bool Overflows();

    /// The text without its tags, divided into characters.
    const ShapedText& Shaped();
    std::size_t VisibleCharacters();
    /// Hides the characters after these, and moves nothing.
    void SetVisibleCharacters(std::size_t count) { _visibleCharacters = count; }

    void Paint(Painter& painter, Color tint) override;
    LayoutSize Measure(Axis axis, float width) override;

private:
    void OnWake() override;
    void ForgetShape();
    const TextLayout& LayoutFor(float width);
    Rect InnerRect();
    float ChooseMeshScale(float pixelsPerUnit);

    std::string text;
    float fontSize = 32;
    bool bold = false;
    Typeface typeface = Typeface::Sans;
    std::string language; // empty: the selected one
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    float lineSpacing = 1.35f;
    Vec4 margin{0};

    std::size_t _visibleCharacters = TextMesh::kAllCharacters;

    // Each is made from the one before, and dropped with it.
    std::optional<ShapedText> _shaped;
    std::optional<TextLayout> _layout;
    std::optional<TextMesh> _mesh;
    std::string _shapedLanguage;
    float _layoutWidth = 0;
    float _paintedScale = 0;
    std::int64_t _paintedFrame = 0;

    REFLECT(Text, (Graphic), text, fontSize, bold, typeface, language, alignment, wrap, lineSpacing, margin);
};

} // namespace Engine
