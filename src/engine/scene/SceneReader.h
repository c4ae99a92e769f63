// Builds objects from a scene or template file (docs/content.md), asleep and in no scene. Every object and component
// is made before any field is read, so a reference may point forwards. The caller owns the result.
#pragma once

#include "engine/core/DataDocument.h"
#include "engine/scene/SceneObject.h"

namespace Engine::SceneReader {

/// A nameless root with the scene's objects as its children. Throws DataError.
std::unique_ptr<SceneObject> ReadScene(const DataDocument& document);

/// Throws DataError.
std::unique_ptr<SceneObject> ReadObject(std::string name, const DataDocument& document);

} // namespace Engine::SceneReader
