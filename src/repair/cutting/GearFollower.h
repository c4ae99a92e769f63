// The drill of a module cut. Once taken, it follows the pointer until it comes near the cut picture's outline, then
// runs round an enlarged copy of that outline for the rest of the cut, pulled by the pointer while the button is held.
// It leaves a cooling trail on the true outline, reports how much has been cut, and when one stretch of at least
// 70% of the outline is cut it plays the cut-out and has the module released. CuttingManager owns the drill's
// object and steps it every frame.
#pragma once

#include "engine/render/Light2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSequence.h"
#include "repair/cutting/CutTrail.h"

#include <set>

namespace Engine {
class Camera;
}

namespace Orvane {

class GearFollower : public Component {
public:
    enum class State : std::uint8_t { Follow, Traction };

    static constexpr std::string_view kDrillSound = "event:/FollowInput/drill";
    static constexpr std::string_view kCuttingParam = "is_drill_cutting";

    void Init(Ref<Engine::SpriteRenderer> target);
    void GearUpdate();
    /// The cut-out: the picture tilts, grows and fades, and the module is released at the end.
    void FinishCutting();
    /// The lasting cut line shows the trail's points that are old enough.
    void RefreshCutLine() { _trail.Refresh(cutLineRenderer.Get()); }
    /// Empties the cut line, and lets the drill go at the end of the frame.
    void ClearCutLine();

    /// Whether, of these points cut among `count`, one unbroken run covers 70% or more. A run does not go on across
    /// point 0, since the last point, which repeats it, is never cut.
    static bool IsContinuous(const std::set<int>& cutIndices, int count);

    State CurrentState() const { return currentState; }
    bool IsCutting() const { return isCutting; }
    bool IsCutComplete() const { return isCutComplete; }
    float CutLength() const { return cutLength; }
    float TotalEdgeLength() const { return totalEdgeLength; }
    int CurrentEdgeIndex() const { return currentEdgeIndex; }
    int TractionDirection() const { return tractionDirection; }
    const std::vector<Vec2>& EdgePoints() const { return edgePoints; }
    const std::vector<Vec2>& OriginalEdgePoints() const { return originalEdgePoints; }
    const CutTrail& Trail() const { return _trail; }

    float snapDistance = 1;
    float detachDistance = 1;
    float tractionSpeed = 2; ///< Units a second along the path.
    float edgePointsScale = 1.2f;
    float cutLineWidth = 0.1f;
    float noiseAmount = 0.05f;
    float segmentDuration = 4;
    float cutLineDelay = 3;
    float shakeAmount = 0.05f;
    float targetShakeAmount = 0.02f;
    float lightMaxIntensity = 1.5f;
    float cutCompletionThreshold = 0.95f;
    float cutCompleteTiltAngle = 15;
    float cutCompleteOffset = 0.2f;
    float cutCompleteScale = 1.2f;
    float cutCompleteDelay = 1;
    float scaleUpDuration = 1;
    float fadeOutDelay = 1;
    float fadeOutDuration = 1;
    float directionSwitchCooldown = 0.2f;
    Ref<Engine::LineRenderer> cutLineRenderer;
    Ref<Engine::Light2D> cutLight;
    Ref<Engine::ParticleEmitter> sparkVFX;

private:
    void OnDestroy() override;

    void BuildOutline();
    void FollowStep(Vec2 pointer);
    void TractionStep(Vec2 pointer);
    void StartCutting();
    void StopCutting();
    void AddCutProgress(Vec2 from, Vec2 target);
    void AddTrailPoint(int nextIndex);
    void AimSparks(Vec2 from, Vec2 to) const;
    void ShowFeedback();
    void SetLight(float intensity) const;
    void SetCuttingParam(bool cutting) const;
    void RestoreTarget() const;

    Ref<Engine::SpriteRenderer> targetSpriteRenderer;
    std::vector<Vec2> edgePoints;
    std::vector<Vec2> originalEdgePoints;
    float totalEdgeLength = 0;
    State currentState = State::Follow;
    int currentEdgeIndex = 0;
    int tractionDirection = 1;
    float directionSwitchTimer = 0;
    bool isCutting = false;
    bool isInTractionMode = false;
    Vec3 targetPosition{0};
    Vec3 shakeOffset{0};
    std::set<int> cutEdgeIndices;
    float cutLength = 0;
    bool isCutComplete = false;
    Vec3 originalTargetPosition{0};
    Vec3 originalTargetRotation{0};
    Vec3 originalTargetScale{1};
    Engine::TweenSequence cutCompleteSequence;
    Ref<Engine::Camera> mainCamera;
    CutTrail _trail;

    REFLECT(GearFollower, (), snapDistance, detachDistance, tractionSpeed, edgePointsScale, cutLineWidth, noiseAmount,
            segmentDuration, cutLineDelay, shakeAmount, targetShakeAmount, lightMaxIntensity, cutCompletionThreshold,
            cutCompleteTiltAngle, cutCompleteOffset, cutCompleteScale, cutCompleteDelay, scaleUpDuration, fadeOutDelay,
            fadeOutDuration, directionSwitchCooldown, cutLineRenderer, cutLight, sparkVFX);
};

} // namespace Orvane
