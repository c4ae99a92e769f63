#pragma once

namespace Engine {

/// Lets content name animators and timeline players.
void RegisterAnimationTypes();

} // namespace Engine
