/*
 * Reveals a line by saving up width as time passes and spending it on characters. Play empties the
 * savings, OnFrame adds and spends, and Skip finishes the line for callers and for OnFrame alike.
 */
#include "engine/text/Typewriter.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"

namespace Engine {
namespace {

// A character without a size costs nothing, which also avoids dividing by zero.
float WidthInEms(const ShapedText::Character& character) {
    return character.size > 0 ? character.advance / character.size : 0;
}

} // namespace

void Typewriter::Play(std::string line) {
    Target().SetText(std::move(line));
    Target().SetVisibleCharacters(0);
    _owedEms = 0;
    _isTyping = true;
}

void Typewriter::Skip() {
    // The flag falls before the signal goes out, so a listener may call Play and its new line
    // keeps typing.
    if (!std::exchange(_isTyping, false))
        return;
    Target().SetVisibleCharacters(TextMesh::kAllCharacters);
    shown.Emit();
}

void Typewriter::Clear() {
    _isTyping = false;
    Target().SetText({});
}

Text& Typewriter::Target() {
    return *Object().Get<Text>();
}

void Typewriter::OnFrame() {
    if (!_isTyping)
        return;
    Text& text = Target();
    const auto& characters = text.Shaped().characters;
    std::size_t visible = text.VisibleCharacters();
    // At 24 characters per second and speed 1, 0.05 seconds add 1.2 ems: one character of 1 em
    // appears and 0.2 is carried over.
    _owedEms += Time::Delta() * charactersPerSecond * _speed;
    for (; visible < characters.size() && _owedEms >= WidthInEms(characters[visible]); ++visible)
        _owedEms -= WidthInEms(characters[visible]);
    text.SetVisibleCharacters(visible);
    if (visible == characters.size())
        Skip();
}

} // namespace Engine
