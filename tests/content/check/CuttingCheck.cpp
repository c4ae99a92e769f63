/*
 * Walks every catalogue entry's object tree, inactive objects included, and tests each
 * CuttingManager it meets. One pass looks at the entrance panel, then one pass per name in
 * kCameras looks at a child camera. Each pass runs in its own Findings::Try, so a thrown Mistake
 * ends that pass alone and the others still report.
 */
#include "content/check/CuttingCheck.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "repair/cutting/CuttingManager.h"
#include "repair/cutting/GearFollower.h"

#include <array>

namespace Testing {
namespace {

using Orvane::CuttingManager;

constexpr std::array<std::string_view, 6> kCameras{"Cut Emo Camera",         "Cut Memory Camera",
                                                   "Cut Logic Camera",       "Cut Emo Deep Camera",
                                                   "Cut Memory Deep Camera", "Cut Logic Deep Camera"};

void CheckPanel(const std::string& file, const CuttingManager& cutting, Findings& findings) {
    findings.Try(PlaceOfText(file, "CuttingManager"), [&] {
        Require(cutting.entrancePanelTemplate != nullptr, "entrancePanelTemplate in the view", cutting.Object().Path());
        // ReadAsleep may give nothing, so the result is tested before its children are searched.
        // The search includes inactive objects, so a GearFollower that is switched off still
        // counts.
        const auto panel = cutting.entrancePanelTemplate->ReadAsleep();
        Require(panel && panel->GetInChildren<Orvane::GearFollower>(Engine::Inactive::Include),
                "GearFollower in the entrance panel", cutting.entrancePanelTemplate->Name());
    });
}

/// The panel starts below the middle of the view's bottom edge, as the main camera stands once it has come to the view.
void CheckCamera(const std::string& file, const CuttingManager& cutting, std::string_view name, Findings& findings) {
    findings.Try(PlaceOfText(file, cutting.Object().Name()), [&] {
        const Engine::Ref<Engine::SceneObject> child = cutting.Object().Find(name);
        const auto camera = child ? child->Get<Engine::VirtualCamera>() : nullptr;
        Require(camera != nullptr, "VirtualCamera on the child", name);
        // With a camera at (0, 5), its up at (0, 1), an orthographicSize of 4 and a panelOffsetY
        // of 1, this is (0, 5) - (0, 1) * 5 = (0, 0), which is reported.
        const Engine::Vec2 spawn = Engine::Vec2(camera->Transform().Position()) -
                                   camera->Transform().Up() * (camera->orthographicSize + cutting.panelOffsetY);
        // Compares the squared length, so a point within 0.00001 of the origin counts as being on
        // it despite rounding.
        if (glm::dot(spawn, spawn) < 1e-10f)
            throw Engine::Script::Mistake(fmt::format("{} would raise the drill's panel from the origin", name));
    });
}

} // namespace

void CheckCutting(const Catalogue& catalogue, Findings& findings) {
    for (const Catalogue::Entry& entry : catalogue.entries) {
        entry.root->Walk(Engine::Inactive::Include, [&](const Engine::SceneObject& object) {
            for (const Engine::Ref<CuttingManager>& cutting : object.GetAll<CuttingManager>()) {
                CheckPanel(entry.file, *cutting, findings);
                for (const std::string_view camera : kCameras)
                    CheckCamera(entry.file, *cutting, camera, findings);
            }
            return true;
        });
    }
}

} // namespace Testing
