/*
 * Hands LocalizedString to the reflection registry in one call.
 */
#include "engine/locale/LocaleTypes.h"

#include "engine/core/Reflection.h"
#include "engine/locale/LocalizedString.h"

namespace Engine {

void RegisterLocaleTypes() {
    RegisterTypes<LocalizedString>();
}

} // namespace Engine
