/*
 * Registers the text components, Text and Typewriter, with the reflection system in one call.
 */
#include "engine/text/TextTypes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"

namespace Engine {

void RegisterTextTypes() {
    RegisterTypes<Text, Typewriter>();
}

} // namespace Engine
