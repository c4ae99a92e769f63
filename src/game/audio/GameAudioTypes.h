// Makes this folder's components known to content.
#pragma once

namespace Orvane {

void RegisterGameAudioTypes();

} // namespace Orvane
