// The cable from which the resting plug dangles: the PhysicLineSegment beside it, hung from an anchor.
#pragma once

#include "engine/render/LineRenderer.h"
#include "repair/cable/PhysicLineSegment.h"

namespace Orvane {

class PhysicCable : public Component {
public:
    /// Builds the line from the anchor to `end`.
    void Init(Vec3 end) { physicLine->Initialize(startTransform->Transform().Position(), end); }

    bool IsShown() const { return physicLine->lineRenderer->IsEnabled(); }
    void SetShown(bool shown) { physicLine->lineRenderer->SetEnabled(shown); }

    Ref<SceneObject> startTransform; ///< The anchor.
    Ref<PhysicLineSegment> physicLine;

private:
    void OnWake() override { physicLine = Object().Get<PhysicLineSegment>(); }

    REFLECT(PhysicCable, (), startTransform);
};

} // namespace Orvane
