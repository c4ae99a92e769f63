// One product on the conveyor: it rides from waypoint to waypoint, grows under the pointer, and lights when it is
// picked for the panel. Judged or lost at the belt's end, it tells whoever listens to `OnRecycled` and waits in the
// factory's pool for its next ride. It is a component of the product template; the belt owns none of its parts.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvent.h"
#include "framework/Basics.h"
#include "framework/interaction/IInteraction.h"
#include "repair/whack/CheckRule.h"

#include <vector>

namespace Orvane::Framework {
class EventTriggerEx;
}

namespace Orvane::FixSystem {

class PipelineSystem;

class PipelineProduct final : public Component, public Framework::IInteraction {
public:
    static constexpr std::string_view kSelectedParameter = "_AddColorFade";
    /// How near a waypoint counts as reached, in world units.
    static constexpr float kReach = 0.05f;

    void Init(const std::vector<Ref<SceneObject>>& wayPoints, const CheckData& data, PipelineSystem& belt);
    void Deselect();
    /// Ready for the pool: plain, hidden, and heard by nobody.
    void Reset();
    /// Ends the ride, judged right (true) or not.
    void CheckPass(bool success);

    bool IsActive() const override { return true; }
    bool IsAvailable() const override { return Object().IsActive(); }
    SceneObject& GetSceneObject() const override { return Object(); }

    const CheckData& GetCheckData() const { return _checkData; }
    bool IsRiding() const { return _isActive; }
    /// With the product and whether it was judged right; lost at the end of the belt is false.
    Signal<PipelineProduct&, bool> OnRecycled;

    REFLECT(PipelineProduct, ());

private:
    void OnWake() override;
    void OnFrame() override;
    void OnPointerEnter(const Engine::PointerEvent& event);
    void OnPointerExit(const Engine::PointerEvent& event);
    void OnPointerDown(const Engine::PointerEvent& event);
    void SetSelectedLook(float strength);

    Ref<Framework::EventTriggerEx> _trigger;
    Ref<Engine::SpriteRenderer> _renderer;
    std::shared_ptr<Engine::Material> _material;
    Ref<PipelineSystem> _pipelineSystem;
    float _speed = 0;
    std::vector<Ref<SceneObject>> _wayPoints;
    std::size_t _curIndex = 0;
    bool _isActive = false;
    CheckData _checkData;
};

} // namespace Orvane::FixSystem
