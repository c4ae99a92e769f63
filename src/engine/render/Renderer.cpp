/*
 * Ties a renderer's stay in the draw list to its being enabled, and gives it a private material on
 * demand.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Service.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace Engine {

// Drawn once for life, so disabling and enabling again keeps the order among equals.
Renderer::Renderer() : _serial(Service<DrawList>().NextSerial()) {}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    // A material assigned since the last copy no longer matches the weak pointer, so it is copied
    // anew.
    if (!material || material != _ownMaterial.lock()) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        _ownMaterial = material;
    }
    return material;
}

void Renderer::OnEnable() {
    Service<Picture>(); // There is something to draw from now on.
    Service<DrawList>().Add(*this);
}

void Renderer::OnDisable() {
    Service<DrawList>().Remove(*this);
}

} // namespace Engine
