/*
 * Init hangs a randomly chosen template below the moving object, and Dispose destroys it before
 * the base class finishes.
 */
#include "stage/spawners/TemplateMobileObject.h"

#include "engine/scene/Template.h"
#include "presentation/resources/ResourceKit.h"

namespace Orvane {

void TemplateMobileObject::Init() {
    AbsMobileObject::Init();
    const auto carried = Framework::ResourceKit::LoadAssetSync<Engine::Template>(RandomSelectAddress());
    // The base Init has already run, so without a template the object still travels, carrying
    // nothing.
    if (!carried)
        return;
    // With flipX alone this is (-1, 1, 1).
    const Vec3 mirror(mobileObjectData.flipX ? -1 : 1, mobileObjectData.flipY ? -1 : 1, 1);
    _childObject =
        carried->Instantiate(&Object(), [&](SceneObject& child) { child.Transform().SetLocalScale(mirror); });
}

void TemplateMobileObject::Dispose() {
    if (_childObject)
        _childObject->DestroyNow(); // This object may set off again within the frame.
    AbsMobileObject::Dispose();
}

} // namespace Orvane
