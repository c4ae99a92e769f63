// Knows which words of which commands name something else: a scene, a picture, a sound, a value of an enumeration.
#pragma once

#include "content/check/AssetCheck.h"
#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"

namespace Testing {

/// One word of a command, with no expression in it.
struct CommandWord {
    const Engine::Script::Project& project;
    const Catalogue& catalogue;
    const Engine::Script::Steps::Do& step;
    std::size_t index;

    const std::string& Text() const { return step.words[index].pattern; }
};

/// Throws a Mistake if the word names something that is not there.
void CheckArgument(const CommandWord& word);

/// By name or by number. Throws a Mistake.
template <class Enum>
void RequireEnum(const std::string& text) {
    const std::optional<int> number = Engine::ParseInt(text);
    const std::optional<Enum> value = number ? Engine::EnumFromNumber<Enum>(*number) : Engine::EnumFromName<Enum>(text);
    Require(value.has_value(), Engine::ShortNameOf(typeid(Enum)), text);
}

} // namespace Testing
