// Makes this folder's components known to content.
#pragma once

namespace Engine {

void RegisterAudioTypes();

} // namespace Engine
