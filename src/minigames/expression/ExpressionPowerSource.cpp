/*
 * Wires each plug group at the start, joining its cable to the root and to the plug, and on a
 * reset brings the plugs home. Both walk the same list and look the plug up afresh, so nothing is
 * remembered between them.
 */
#include "minigames/expression/ExpressionPowerSource.h"

#include "minigames/expression/ExpressionCable.h"
#include "minigames/expression/ExpressionPlug.h"

namespace Orvane {
namespace {

constexpr std::string_view kCableRoot = "CableRoot";

Ref<SceneObject> DirectChild(const SceneObject& group, std::string_view name) {
    for (SceneObject* child : group.Children())
        if (child->Name() == name)
            return *child;
    return {};
}

} // namespace

void ExpressionPowerSource::OnStart() {
    for (const Ref<SceneObject>& group : plugGroups) {
        const auto plug = group->GetInChildren<ExpressionPlug>();
        const auto cable = group->GetInChildren<ExpressionCable>();
        const auto root = DirectChild(*group, kCableRoot);
        const auto plugEnd = plug ? plug->PlugRootPos() : nullptr;
        // An incomplete group is logged and left unwired, and the rest still get their cables.
        if (!plug || !cable || !root || !plugEnd) {
            Log::Warning("插头组 " + group->Name() + " 缺少必要组件");
            continue;
        }
        cable->Initialize(*root, *plugEnd);
        plug->SetCable(*cable);
    }
}

void ExpressionPowerSource::Reset() {
    for (const Ref<SceneObject>& group : plugGroups) {
        const auto plug = group->GetInChildren<ExpressionPlug>();
        if (!plug)
            continue;
        // Out of its socket first, or the socket would keep the point of a plug that hangs at home.
        if (plug->CurrentSocket())
            plug->PullUpSocket();
        // Also for a plug in no socket, as this ends a drag and sends it back from wherever it is.
        plug->ReturnToStartPosition();
    }
}

} // namespace Orvane
