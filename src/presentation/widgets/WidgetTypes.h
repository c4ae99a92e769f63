// Lets content name the components of this folder.
#pragma once

namespace Orvane {

void RegisterWidgetTypes();

} // namespace Orvane
