/*
 * Shows a value as a ring of sprite segments, with an optional text beside it. OnStart copies both
 * templates around their roots, one segment for each unit of maxValue, and then calls
 * OnValueChanged to bring the ring up to date. Later changes pass through SetCurrentValue, which
 * calls it again only when the number differs.
 */
#include "presentation/widgets/CircularProgress.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "presentation/widgets/SpeedReading.h"

#include <cmath>

namespace Orvane {
namespace {

constexpr int kDefaultSegments = 10;
constexpr float kTopSpeed = 25000;

// Copies field by field, so any other renderer setting that the segments should share has to be
// added here.
Engine::SpriteRenderer& CopyOf(const Engine::SpriteRenderer& pattern, SceneObject& parent, std::string name) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.Transform().SetLocalPosition(pattern.Transform().LocalPosition());
    object.Transform().SetLocalAngles(pattern.Transform().LocalAngles());
    object.Transform().SetLocalScale(pattern.Transform().LocalScale());
    auto& copy = object.Add<Engine::SpriteRenderer>();
    copy.sprite = pattern.sprite;
    copy.color = pattern.color;
    copy.flipX = pattern.flipX;
    copy.flipY = pattern.flipY;
    copy.drawMode = pattern.drawMode;
    copy.size = pattern.size;
    copy.material = pattern.material;
    copy.sortingLayer = pattern.sortingLayer;
    copy.sortingOrder = pattern.sortingOrder;
    return copy;
}

// Turns the position about the centre and the object's own angle by the same amount, so a segment
// keeps its bearing to the centre. An arm of (1, 0) turned by 90 degrees becomes (0, 1).
void TurnAbout(Engine::Transform& transform, Vec2 center, float degrees) {
    const Vec2 arm = Vec2(transform.Position()) - center;
    const float radians = glm::radians(degrees);
    transform.SetPosition(center + arm * std::cos(radians) + Vec2(-arm.y, arm.x) * std::sin(radians));
    transform.SetAngle(transform.Angle() + degrees);
}

} // namespace

void CircularProgress::SetCurrentValue(int value) {
    if (std::exchange(currentValue, value) != value)
        OnValueChanged();
}

void CircularProgress::OnSpeedChanged(float originSpeed, float /*speedScale*/) {
    SetNormalizedValue(originSpeed);
}

void CircularProgress::OnStart() {
    _bgList = BuildSegments(*bgTemplate, *background);
    _fgList = BuildSegments(*fgTemplate, *foreground);
    // Comes last because it walks _fgList, which has to be filled by then.
    OnValueChanged();
}

float CircularProgress::NormalizedValue() const {
    return maxValue == 0 ? 0 : static_cast<float>(currentValue) / static_cast<float>(maxValue);
}

void CircularProgress::SetNormalizedValue(float value) {
    // Rounds to the nearest segment: with maxValue 10, 0.46 becomes 5. Results outside the range
    // are clamped in OnValueChanged.
    SetCurrentValue(static_cast<int>(std::lrint(static_cast<float>(maxValue) * value)));
}

CircularProgress::Segments CircularProgress::BuildSegments(Engine::SpriteRenderer& pattern, SceneObject& root) const {
    pattern.Object().SetActive(false);
    Segments segments;
    for (int index = 0; index < maxValue; ++index) {
        Engine::SpriteRenderer& segment = CopyOf(pattern, root, "item" + std::to_string(index + 1));
        // From 90 to -270 with 10 segments the step is 36, so they stand at 90, 54 and so on to
        // -234; endAngle itself is not reached, and a full circle has no doubled segment.
        const float step = (startAngle - endAngle) / static_cast<float>(maxValue);
        TurnAbout(segment.Transform(), root.Transform().Position(), startAngle - step * static_cast<float>(index));
        segments.emplace_back(segment);
    }
    return segments;
}

void CircularProgress::OnValueChanged() {
    // Settled before the clamp, which needs an upper bound that is not below 0. Listeners
    // therefore get a value within range.
    if (maxValue < 0)
        maxValue = kDefaultSegments;
    currentValue = std::clamp(currentValue, 0, maxValue);
    onValueChanged.Emit(currentValue);

    // The index advances in the last statement, so both lines see the same one. A value of 3
    // lights segments 0 to 2.
    for (int index = 0; const Ref<Engine::SpriteRenderer>& segment : _fgList) {
        segment->Object().SetActive(index < currentValue);
        segment->color = SegmentColor(index++);
    }
    if (tmpText)
        tmpText->SetText(SpeedReading::TextOf(NormalizedValue() * kTopSpeed));
}

Color CircularProgress::SegmentColor(int index) const {
    // Runs from 0 towards 2 around the ring. With 5 segments, index 2 gives 0.8 and is raised to
    // 1, while 3 gives 1.2 and stays.
    const float halves = 2 * static_cast<float>(index) / static_cast<float>(std::max(maxValue, 1));
    // The middle one of an odd number is yellow already.
    return SpeedReading::ColorAt(index < maxValue / 2 ? halves : std::max(halves, 1.0f));
}

} // namespace Orvane
