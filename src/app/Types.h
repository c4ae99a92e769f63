// Makes every component type of the engine and the game known to content.
#pragma once

namespace Orvane {

void RegisterAllTypes();

} // namespace Orvane
