#pragma once

namespace Engine {

/// Makes the components of this folder known to scene files.
void RegisterRenderTypes();

} // namespace Engine
