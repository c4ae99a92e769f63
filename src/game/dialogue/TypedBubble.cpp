/*
 * Plays lines through the attached typewriter and passes on its signal when one is fully shown. A
 * derived bubble has to call Attach before ShowLine.
 */
#include "game/dialogue/TypedBubble.h"

#include "engine/core/Strings.h"
#include "engine/text/Typewriter.h"
#include "framework/events/EnumEventSystem.h"
#include "game/storage/SettingLoader.h"

namespace Orvane {

void TypedBubble::ShowLine(const std::string& line) {
    Object().SetActive(true);
    _typewriter->Clear();
    _typewriter->Play(line);
    AdjustLayout(line);
}

bool TypedBubble::SkipLine() {
    // Accepts a missing typewriter, so Hide can be called before Attach.
    if (!_typewriter || !_typewriter->IsTyping())
        return false;
    _typewriter->Skip();
    return true;
}

void TypedBubble::Hide() {
    // Typing is finished while the object is still active.
    SkipLine();
    Object().SetActive(false);
}

void TypedBubble::Attach(Ref<Engine::Typewriter> typewriter) {
    // The first Attach registers for speed changes; a later one merely replaces the typewriter,
    // which the handler looks up through the field.
    if (!_typewriter)
        Framework::EnumEventSystem::Global().Register(SettingChangeEvent::TextSpeed, this,
                                                      &TypedBubble::ApplyTextSpeed);
    _typewriter = typewriter;
    _typewriter->shown.Connect(*this, &TypedBubble::RaiseLineShown);

    _typewriter->SetSpeed(SettingLoader::TextSpeed());
}

void TypedBubble::RaiseLineShown() {
    _lineShown.Emit();
    // Listeners hear of one line and must connect again for the next.
    _lineShown.Clear();
}

void TypedBubble::ApplyTextSpeed(const std::string& setting) {
    // Text that is not a number gives speed 1.
    _typewriter->SetSpeed(Engine::ParseFloat(setting).value_or(1));
}

} // namespace Orvane
