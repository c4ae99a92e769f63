#pragma once

namespace Orvane {

void RegisterDialogueTypes();

} // namespace Orvane
