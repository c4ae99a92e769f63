#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/scene/Roster.h"

namespace Engine {
namespace {

// So that a scene's components, when they start, already convert points through that scene's view.
void RefreshBrains() {
    for (CameraBrain* brain : Roster<CameraBrain>::Members())
        brain->Refresh();
}

} // namespace

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>::Join(*this);
    RefreshBrains();
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Leave(*this);
    RefreshBrains();
}

} // namespace Engine
