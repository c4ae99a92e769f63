// Lets content name the components of this folder.
#pragma once

namespace Engine::Graph {

/// Names the node graph's components, so that scenes can use them.
void RegisterGraphTypes();

} // namespace Engine::Graph
