// What the stage's dialogue commands check before they act. A script's mistake is logged, and the dialogue goes on.
#pragma once

#include "engine/core/ParseEnum.h"
#include "engine/core/TypeName.h"
#include "framework/Basics.h"

namespace Orvane {

/// None, with a warning, unless a scene that has such a manager is loaded.
template <class Manager>
Ref<Manager> ManagerOnStage() {
    const Ref<Manager> manager = Manager::Instance();
    if (!manager)
        Log::Warning("The command is skipped: no loaded scene has its " + Engine::ShortNameOf(typeid(Manager)));
    return manager;
}

/// None, with `complaint` as a warning, for a text that is neither the name nor the number of a value.
template <Engine::ReflectedEnum E>
std::optional<E> ParseEnumArgument(std::string_view text, std::string_view complaint) {
    const std::optional<E> value = Engine::ParseEnum<E>(text);
    if (!value)
        Log::Warning(complaint);
    return value;
}

} // namespace Orvane
