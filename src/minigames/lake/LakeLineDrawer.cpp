#include "minigames/lake/LakeLineDrawer.h"

#include "engine/core/Input.h"
#include "engine/core/Perlin.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointing.h"
#include "game/dialogue/DialogController.h"
#include "minigames/lake/LakeLook.h"

#include <numbers>

namespace Orvane {
namespace {

using Engine::PrimitiveBatch;
using LakeLook::kCrestLine;
using LakeLook::kCrestPoint;
using LakeLook::kTroughLine;
using LakeLook::kTroughPoint;

// The light along what a ring lifts. It is full at half the strongest lift, and none below a twentieth of it.
constexpr float kFullGlowShare = 0.5f;
constexpr float kLeastGlow = 0.05f;
constexpr float kPointGlowReach = 5; // Point sizes that the light reaches around a point in full light.
constexpr float kLineGlowReach = 4;  // Line widths that the light spans along a line in full light.
constexpr float kGlowAlpha = 0.6f;
constexpr float kGlideSeconds = 0.2f; // That the field takes to slide to a new pan.

} // namespace

float LakeLineDrawer::Cell() const {
    return pointCount > 1 ? fieldSize / static_cast<float>(pointCount - 1) : 0;
}

Vec2 LakeLineDrawer::LocalOf(Vec2 gridPosition) const {
    return gridPosition * Cell() - fieldSize / 2 + ShownOffset();
}

Vec2 LakeLineDrawer::ShownOffset() const {
    const float progress = (LakeLook::Now() - _glideStart) / kGlideSeconds;
    return progress >= 1 ? fieldOffset : Engine::Lerp(_glideFrom, fieldOffset, LakeLook::Smoothstep01(progress));
}

void LakeLineDrawer::BeginGlide() {
    _glideFrom = ShownOffset();
    _glideStart = LakeLook::Now();
}

bool LakeLineDrawer::IsInWindow(float x, float z) const {
    return std::abs(x) <= visibleAreaSize / 2 && std::abs(z) <= visibleAreaSize / 2;
}

// The surface breathes slowly between two nearby samples of each octave.
float LakeLineDrawer::GetHeight(float x, float z, float currentTime) const {
    const float blend = LakeLook::Smoothstep01((std::sin(currentTime * 0.5f) + 1) * 0.5f);
    float sum = 0;
    float frequency = 1;
    float amplitude = 1;
    for (int octave = 0; octave < 3; ++octave) {
        const float u = frequency * x * noiseScale + frequency * waveSpeed * currentTime;
        const float v = frequency * z * noiseScale + frequency * waveSpeed * currentTime;
        const float first = Engine::Perlin(u, v);
        const float second = Engine::Perlin(u + 0.1f, v + 0.1f);
        sum += amplitude * (first + blend * (second - first));
        frequency *= 2;
        amplitude *= 0.5f;
    }
    return sum * waveHeight;
}

LakeLineDrawer::RippleResult LakeLineDrawer::GetRippleEffect(float x, float z, float currentTime) const {
    RippleResult result;
    for (const Ripple& ripple : ripples)
        ProcessRippleEffect(ripple, x, z, currentTime, false, result.heightOffset);
    for (const Ripple& ripple : targetTriggerRipples)
        ProcessRippleEffect(ripple, x, z, currentTime, true, result.heightOffset);
    return result;
}

void LakeLineDrawer::ProcessRippleEffect(const Ripple& ripple, float x, float z, float currentTime,
                                         bool isTargetTrigger, float& rippleOffset) const {
    const float duration = isTargetTrigger ? targetTriggerDuration : rippleDuration;
    const float speed = isTargetTrigger ? targetTriggerSpreadSpeed : rippleSpreadSpeed;
    const float strength = isTargetTrigger ? targetTriggerStrength : rippleStrength;
    const float age = currentTime - ripple.startTime;
    if (age > duration || duration <= 0)
        return;
    const float progress = Engine::Clamp01(age / duration);
    const float distance = glm::distance(ripple.position, Vec2(x, z));
    const float fadeShare = (progress - rippleFadeStartTime) / (1 - rippleFadeStartTime);
    const float fade = std::pow(1 - Engine::Clamp01(fadeShare), rippleFadeCurve);
    const float envelope = CalculateEase(progress, fade);
    ApplyRippleEffect(CalculateEffectFactor(distance, age * speed, progress), strength, envelope, rippleOffset);
}

float LakeLineDrawer::CalculateEase(float t, float fadeCurve) {
    const float rise = Engine::Clamp01(std::sin(t * std::numbers::pi_v<float> * RIPPLE_EASE_FACTOR));
    return rise * rise * (3 - 2 * rise) * fadeCurve;
}

// A ring of a width that grows with the reach, running outwards, damped away from the centre.
float LakeLineDrawer::CalculateEffectFactor(float dist, float spread, float t) const {
    const float reach = dist / rippleMaxRadius;
    const float band = (dist - spread) / (RIPPLE_SPREAD_FACTOR * rippleMaxRadius);
    return std::exp(-RIPPLE_DISTANCE_FACTOR * reach * reach) *
           std::exp(-(1 - RIPPLE_TIME_FACTOR * t) * rippleSharpness * band * band);
}

void LakeLineDrawer::ApplyRippleEffect(float factor, float strength, float envelope, float& rippleOffset) {
    rippleOffset += factor * strength * envelope;
}

// Up may go further than the other three: its bound keeps more of the window's share.
float LakeLineDrawer::PanBound(float share) const {
    return fieldSize / 2 - share * visibleAreaSize / 2;
}

void LakeLineDrawer::Pan(float& offset, float step, float bound) {
    if ((step > 0 && offset < bound) || (step < 0 && offset > -bound))
        offset = std::clamp(offset + step, -std::abs(bound), std::abs(bound));
}

void LakeLineDrawer::MoveUp() {
    BeginGlide();
    Pan(fieldOffset.y, moveStep, PanBound(0.6f));
}

void LakeLineDrawer::MoveDown() {
    BeginGlide();
    Pan(fieldOffset.y, -moveStep, PanBound(0.8f));
}

void LakeLineDrawer::MoveLeft() {
    BeginGlide();
    Pan(fieldOffset.x, -moveStep, PanBound(0.8f));
}

void LakeLineDrawer::MoveRight() {
    BeginGlide();
    Pan(fieldOffset.x, moveStep, PanBound(0.8f));
}

void LakeLineDrawer::HandleMouseInput() {
    // A press that skips or finishes a line is the line's alone, and rings nothing.
    if (!view || !Engine::Pointing::WasPressedOn(Object()) || IsPressForTheLine())
        return;
    const Vec3 origin = Transform().Position();
    const float now = LakeLook::Now();
    // The ring starts on the surface that the player sees under the pointer, not on the level beneath its waves.
    const float reach = 2 * std::abs(waveHeight) + std::abs(rippleStrength) * static_cast<float>(ripples.size()) +
                        std::abs(targetTriggerStrength) * static_cast<float>(targetTriggerRipples.size());
    const auto hit =
        view->PointOnSurface(Engine::Input::Pointer(), origin.y - reach, origin.y + reach, [&](float x, float z) {
            return origin.y + DrawnHeight({x - origin.x, z - origin.z}, now);
        });
    if (hit)
        ripples.push_back({Vec2(hit->x - origin.x, hit->z - origin.z), now});
}

float LakeLineDrawer::DrawnHeight(Vec2 local, float now) const {
    return GetHeight(local.x, local.y, _time) + GetRippleEffect(local.x, local.y, now).heightOffset;
}

void LakeLineDrawer::OnStart() {
    LakeLook::HasSpacing(pointCount, Object().Name());
    const std::array<std::pair<Ref<Engine::Button>, void (LakeLineDrawer::*)()>, 4> bindings{{
        {upButton, &LakeLineDrawer::MoveUp},
        {downButton, &LakeLineDrawer::MoveDown},
        {leftButton, &LakeLineDrawer::MoveLeft},
        {rightButton, &LakeLineDrawer::MoveRight},
    }};
    for (const auto& [button, move] : bindings)
        if (button)
            _panBindings.push_back(button->clicked.Connect(*this, [this, move] { (this->*move)(); }));
    GenerateRandomObstacles();
    InitializeTargetButtons();
}

void LakeLineDrawer::OnDestroy() {
    for (const Engine::Connection& binding : _panBindings)
        binding.Disconnect();
    _panBindings.clear();
    ClearTargetButtons();
    ClearFloatingTexts();
}

void LakeLineDrawer::OnFrame() {
    const float now = LakeLook::Now();
    _time = now * timeScale;
    HandleMouseInput();
    _endedRipples.clear();
    std::erase_if(ripples, [&](const Ripple& ripple) {
        const bool ended = now - ripple.startTime > rippleDuration;
        if (ended)
            _endedRipples.push_back(ripple);
        return ended;
    });
    std::erase_if(collisionEffects,
                  [&](const CollisionEffect& effect) { return now - effect.startTime > collisionEffectDuration; });
    UpdateObstacleVisibility();
    UpdateTargetVisibility();
    std::erase_if(targetTriggerRipples,
                  [&](const Ripple& ripple) { return now - ripple.startTime > targetTriggerDuration; });
    UpdateFloatingTexts();
    // Each ring is checked over all it has crossed since the last frame, so a slow frame skips nothing; a ring that
    // ended during the frame is checked out to where it ended, since in quick-forward that may be its second frame.
    for (const Ripple& ripple : _endedRipples) // The older; the collisions add to other lists only.
        SweepRing(ripple, now);
    for (const Ripple& ripple : ripples)
        SweepRing(ripple, now);
    _lastCheckTime = now;
}

void LakeLineDrawer::SweepRing(const Ripple& ripple, float now) {
    const float spread = std::min(now - ripple.startTime, rippleDuration) * rippleSpreadSpeed;
    const float previous = std::max(_lastCheckTime - ripple.startTime, 0.0f) * rippleSpreadSpeed;
    CheckRippleCollisions(ripple.position, std::min(previous, spread), spread, now);
}

void LakeLineDrawer::Paint(Engine::Painter& painter) {
    if (!view || pointCount < 2)
        return;
    _batch.Begin(*view, painter.PixelsPerUnit());
    DrawSurface(_batch);
    DrawEdges(_batch);
    DrawTargetPoints(_batch);
    DrawObstacles(_batch);
    DrawCollisionEffects(_batch);
    _batch.Paint(painter);
}

void LakeLineDrawer::DrawSurface(PrimitiveBatch& batch) {
    const auto count = static_cast<std::size_t>(std::max(pointCount, 0));
    if (points.size() != count * count) {
        points.assign(count * count, Vec3(0));
        validPoints.assign(count * count, false);
        glows.assign(count * count, 0);
    }
    const Vec3 origin = Transform().Position();
    const float cell = Cell();
    const float now = LakeLook::Now();
    const Vec2 pan = ShownOffset();
    const auto share = [this](float height) { return Engine::Clamp01(LakeLook::Share(height, waveHeight)); };
    for (std::size_t row = 0; row < count; ++row) {
        for (std::size_t column = 0; column < count; ++column) {
            const float x = static_cast<float>(column) * cell - fieldSize / 2 + pan.x;
            const float z = static_cast<float>(row) * cell - fieldSize / 2 + pan.y;
            const std::size_t index = column + row * count;
            validPoints[index] = IsInWindow(x, z);
            if (!validPoints[index])
                continue;
            const float lift = GetRippleEffect(x, z, now).heightOffset;
            const float height = GetHeight(x, z, _time) + lift;
            points[index] = origin + Vec3(x, height, z);
            glows[index] = GlowOf(lift);
            if (glows[index] >= kLeastGlow)
                batch.Sphere(points[index], pointSize * (1 + kPointGlowReach * glows[index]), Glowing(glows[index]));
            const float s = share(height);
            batch.Sphere(points[index], pointSize * (1 - s / 2), Engine::Lerp(kTroughPoint, kCrestPoint, s));
        }
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (!validPoints[index])
            continue;
        const std::size_t column = index % count;
        for (const std::size_t next : {column + 1 < count ? index + 1 : index, index + count}) {
            if (next == index || next >= points.size() || !validPoints[next])
                continue;
            if (const float glow = (glows[index] + glows[next]) / 2; glow >= kLeastGlow)
                batch.Line(points[index], points[next], lineWidth * (1 + kLineGlowReach * glow), Glowing(glow));
            const float s = share((points[index].y + points[next].y) / 2); // On the drawn heights.
            batch.Line(points[index], points[next], lineWidth * (1 - s / 2), Engine::Lerp(kTroughLine, kCrestLine, s));
        }
    }
}

// The tint by height darkens and shrinks what lies on a crest, so a ring's lift alone would show as a darker band. A
// soft light under the points and lines that a ring lifts lets the ring read at a glance; they keep their own tint.
float LakeLineDrawer::GlowOf(float lift) const {
    const float full = kFullGlowShare * std::max(rippleStrength, targetTriggerStrength);
    return full > 0 ? Engine::Clamp01(lift / full) : 0;
}

Color LakeLineDrawer::Glowing(float glow) {
    return {kTroughPoint.r, kTroughPoint.g, kTroughPoint.b, kGlowAlpha * glow};
}

// Curtains hang from the field's borders where the pan brings them into the window, to show where the lake ends.
void LakeLineDrawer::DrawEdges(PrimitiveBatch& batch) const {
    const Vec3 origin = Transform().Position();
    const float cell = Cell();
    const Vec2 pan = ShownOffset();
    const auto hang = [&](float x, float z) {
        if (!IsInWindow(x, z))
            return;
        const float height = GetHeight(x - pan.x, z - pan.y, _time);
        const float s = Engine::Clamp01(LakeLook::Share(height, waveHeight));
        Color color = Engine::Lerp(edgeDarkColor, edgeLightColor, s);
        color.a *= 0.8f;
        batch.Line(origin + Vec3(x, height, z), origin + Vec3(x, height - edgeLineLength, z), lineWidth / 2, color);
    };
    for (int row = 0; row < pointCount; ++row) {
        const float z = static_cast<float>(row) * cell - fieldSize / 2 + pan.y;
        hang(pan.x + fieldSize / 2, z);
        hang(pan.x - fieldSize / 2, z);
    }
    for (int column = 0; column < pointCount; ++column) {
        const float x = static_cast<float>(column) * cell - fieldSize / 2 + pan.x;
        hang(x, pan.y + fieldSize / 2);
        hang(x, pan.y - fieldSize / 2);
    }
}

} // namespace Orvane
