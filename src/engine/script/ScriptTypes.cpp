/*
 * Registers the script runner with the engine's reflection.
 */
#include "engine/script/ScriptTypes.h"

#include "engine/core/Reflection.h"
#include "engine/script/ScriptRunner.h"

namespace Engine {

void RegisterScriptTypes() {
    RegisterTypes<Script::ScriptRunner>();
}

} // namespace Engine
