// Everything that travels on `EnumEventSystem::Global()`. A value carries nothing unless its comment names a type.
#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <variant>

namespace Orvane {

enum class GameLoopEnum {
    AppStart, ///< the scene behind the title is in
    GameStart,
    GameQuit, ///< back at the title
    PauseGame,
    UnPauseGame,
};
REFLECT_ENUM(GameLoopEnum, AppStart, GameStart, GameQuit, PauseGame, UnPauseGame);

enum class DialogEventEnum {
    LineStart, ///< `LineInfo`
    LineShown,
    LineEnd,
    OptionShow,
    OptionSelected, ///< `LineInfo`
};
REFLECT_ENUM(DialogEventEnum, LineStart, LineShown, LineEnd, OptionShow, OptionSelected);

enum class InteractionEventEnum { DialogStart, DialogEnd };
REFLECT_ENUM(InteractionEventEnum, DialogStart, DialogEnd);

enum class EventEnum {
    NextQuindle, ///< a chapter has ended
    PlugIn,
    PlugOut,
    SceneLoad,      ///< `std::string`: the address of the story scene just loaded
    FixStateSwitch, ///< `FixState`: the state about to be entered
    CutEnd,
};
REFLECT_ENUM(EventEnum, NextQuindle, PlugIn, PlugOut, SceneLoad, FixStateSwitch, CutEnd);

enum class StorageEvent {
    VariableSet, ///< `VariableItem`
};
REFLECT_ENUM(StorageEvent, VariableSet);

enum class SettingChangeEvent {
    TextSpeed,     ///< `std::string`: the setting's text
    LocaleChanged, ///< `Engine::Locale`: the locale now selected
};
REFLECT_ENUM(SettingChangeEvent, TextSpeed, LocaleChanged);

/// A dialogue variable that has just been stored.
struct VariableItem {
    std::string variableName;
    std::variant<float, std::string, bool> value;
};

} // namespace Orvane
