/*
 * Drives the heat shown on the body and the attempt to cool it. Each change of temperature
 * recomputes the glows and sends them to the material, while the panel slides in and out around
 * the cooling button. Pressing that button starts a routine that locks the panel, plays the
 * cooler's motion and chooses success or failure by the temperature at that moment. Either way the
 * cooler returns to its rest and a dialogue node follows.
 */
#include "repair/heat/HeatMapController.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/utility/Turning.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "presentation/effects/Shudder.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/heat/DraggableUI.h"

#include <array>

namespace Orvane {
namespace {

namespace Tweens = Engine::Tweens;

constexpr std::size_t kPointCount = 7;
constexpr float kTooHotToCool = 2;
constexpr float kSlideSeconds = 1;
constexpr float kCoolerReach = 3.5f;
constexpr float kFanTurnsPerSecond = 5;
constexpr float kCoolingSeconds = 3.5f;
constexpr float kSettlingSeconds = 1.5f;
constexpr float kVainSeconds = 3;

/// Between the glows at the temperatures 0, 1 and 2.
float GlowAt(float tempture, float cool, float warm, float hot) {
    // The two halves meet at 1, where both give warm. For the modules at 1.5 this is halfway from
    // 1.8 to 2.3, so 2.05.
    return tempture <= 1 ? Engine::Lerp(cool, warm, tempture) : Engine::Lerp(warm, hot, tempture - 1);
}

} // namespace

void HeatMapController::OnStart() {
    _board = Engine::Scenes::Get<FixSystem::BodyModuleSystem>();
    SetDataToMaterial();
}

void HeatMapController::SetTempture(float tempture) {
    // The new value is stored before the comparison, and an unchanged one costs no upload to the
    // material.
    if (std::exchange(_tempture, tempture) != tempture)
        SetDataToMaterial();
}

void HeatMapController::SetTemptureSmooth(float target, float duration) {
    // The tween goes through the setter, so the material follows at each step and not just at the
    // end.
    Tweens::To(*this, &HeatMapController::Tempture, &HeatMapController::SetTempture, target, duration);
}

// At exactly 0 only uf is set, and back and modules keep their last values. Outside 0 to 2 all
// three stay as they were.
void HeatMapController::UpdateGlow() {
    if (_tempture == 0)
        _glow.uf = 0.5f;
    else if (_tempture > 0 && _tempture <= 2)
        _glow = {.uf = GlowAt(_tempture, 1.5f, 2.8f, 3.2f),
                 .back = GlowAt(_tempture, 1.5f, 2.25f, 3.4f),
                 .modules = GlowAt(_tempture, 1.5f, 1.8f, 2.3f)};
}

void HeatMapController::SetDataToMaterial() {
    UpdateGlow();
    std::array<float, kPointCount> glows{};
    // All points get the modules' glow first, then the ends are overwritten: index 0 takes uf,
    // index 6 takes back, and 1 to 5 keep modules. The order of pos must match this.
    glows.fill(_glow.modules);
    glows.front() = _glow.uf;
    glows.back() = _glow.back;

    std::array<Engine::Vec4, kPointCount> points{};
    std::array<Engine::Vec4, kPointCount> properties{};
    for (std::size_t index = 0; index < kPointCount; ++index) {
        const Engine::SpriteRenderer& source = *pos.at(index);
        points[index] = {Vec2(source.Transform().Position()), glows[index], 0};
        properties[index] = {source.LocalBounds().Size(), 0, 0};
    }
    heatMaterial->SetVectors("_Points", points);
    heatMaterial->SetVectors("_Properties", properties);
}

void HeatMapController::ShowHeatMap() {
    // The panel is put at its outer place before it becomes active, so that it does not show for a
    // moment where it last stood.
    panel->Transform().SetLocalPosition(outPos);
    panel->Object().SetActive(true);
    SlidePanel(inPos).WhenCompleted(*this, [this] {
        panel->UnlockDrag();
        coolingButton->SetInteractable(false);
    });
}

void HeatMapController::HideHeatMap() {
    SlidePanel(outPos).WhenCompleted(*this, [this] {
        panel->Object().SetActive(false); // first, so that a press on the way out is not answered now
        panel->UnlockDrag();
    });
}

Engine::Tween HeatMapController::SlidePanel(Vec3 end) {
    _slide.Kill(); // An unfinished slide out would hide the panel that has just been shown again.
    _slide = Tweens::MoveLocal(panel->Transform(), end, kSlideSeconds);
    // Callers attach their own ending to the returned tween, while the kept one lets the next
    // slide stop it.
    return _slide;
}

void HeatMapController::StartCooling() {
    coolingButton->SetInteractable(false);
    StartRoutine(Cool());
}

Routine HeatMapController::Cool() {
    // The panel sets its button's state every frame, so disabling the button alone would not last;
    // the lock keeps it off during the attempt.
    panel->LockDrag();
    StartCooler();
    if (_tempture < kTooHotToCool) {
        Log::Info("降温成功");
        SetTemptureSmooth(0, kCoolingSeconds);
        Kit::AudioManager::Instance()->PlaySfx("event:/FollowInput/cooler_cooling");
        // This wait matches the fall to 0, so the cooler leaves when the heat is gone. The node
        // starts after 3.5 + 1.5 = 5 seconds.
        co_await Seconds(kCoolingSeconds);
        StopCooler();
        co_await Seconds(kSettlingSeconds);
        _board->OnCooling(); // First, so that the node can set a new heat.
        DialogController::Instance()->StartDialogNode("降温成功");
    } else {
        Log::Info("降温失败");
        // The story explains the failure only after the wait; the cooler balks as soon as it reaches the chest, so
        // that the player knows at once that it did not take.
        co_await Seconds(kSlideSeconds);
        BalkCooler();
        // The first second has already been spent on the approach, so two remain and the failure
        // node starts 3 seconds after the press.
        co_await Seconds(kVainSeconds - kSlideSeconds);
        StopCooler();
        DialogController::Instance()->StartDialogNode("降温失败");
    }
}

void HeatMapController::StartCooler() {
    // The rest is read before the move begins, and StopCooler relies on it, so each stop must
    // follow a start.
    _coolerRest = imageToMove->Transform().LocalPosition();
    Tweens::MoveLocalX(imageToMove->Transform(), _coolerRest.x + kCoolerReach, kSlideSeconds);
    _spin = TurnForever(imageToRotate->Transform(), kFanTurnsPerSecond);
}

void HeatMapController::BalkCooler() {
    Kit::AudioManager::Instance()->PlaySfx("event:/FollowInput/refused");
    Shudder(imageToMove->Transform());
}

void HeatMapController::StopCooler() {
    _spin.Kill();
    // The endless turn may be killed at any angle, so the fan is set upright again for its next
    // run.
    imageToRotate->Transform().SetLocalAngle(0);
    Tweens::MoveLocal(imageToMove->Transform(), _coolerRest, kSlideSeconds);
}

} // namespace Orvane
