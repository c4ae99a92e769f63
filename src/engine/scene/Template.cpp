/*
 * Keeps the parsed document and builds a new object from it for each Instantiate. The object is
 * complete but asleep when it goes to the World, along with its parent and `prepare`.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/World.h"

namespace Engine {

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    // "Props/Chest" gives the name "Chest". Without a slash, rfind gives npos, which plus one
    // wraps to 0, so the whole address is the name.
    return std::make_shared<Template>(file.address.substr(file.address.rfind('/') + 1), file.ReadDocument());
}

Ref<SceneObject> Template::Instantiate(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const {
    std::unique_ptr<SceneObject> object = ReadAsleep();
    if (!object)
        return {};
    World& world = Service<World>();
    return world.AddObject(std::move(object), parent ? *parent : world.MainRoot(), prepare);
}

std::unique_ptr<SceneObject> Template::ReadAsleep() const {
    try {
        return SceneReader::ReadObject(_name, _document);
    } catch (const DataError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

} // namespace Engine
