/*
 * Runs one module of the board: its flaps, its picture's material, its dialogue and its removal by
 * cutting. InitReference collects the parts that the other methods use, so it must run before
 * them. Highlight and Alarm share the picture's single material slot, and both change it through
 * ShowMaterial, which keeps the beacon in step. The cut text flickers in a routine that runs until
 * it is stopped.
 */
#include "repair/board/BodyModule.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "repair/board/BodyModuleSystem.h"

namespace Orvane::FixSystem {
namespace {

using Engine::SpriteRenderer;

constexpr float kFlapSeconds = 0.2f;

Ref<SpriteRenderer> PictureAt(SceneObject& parent, std::string_view path) {
    const Ref<SceneObject> object = parent.Find(path);
    return object ? object->Get<SpriteRenderer>() : nullptr;
}

} // namespace

std::string BodyModuleData::PlugInNodeName() const {
    return Engine::Format(kPlugInNodeTemplate, moduleName);
}

// The socket is required and is used unchecked here and in GetSocketPos. The pictures are
// optional, and their users test for them.
void BodyModule::InitReference() {
    _socket = Object().Find(kSocketObjName);
    _leftFlap = _socket->Find("Left");
    _rightFlap = _socket->Find("Right");
    _board = Object().GetInParents<BodyModuleSystem>();

    if (!targetSpriteRenderer)
        targetSpriteRenderer = PictureAt(Object(), kPictureObjName);
    // Remembered before a highlight or alarm can replace it, as this is what both go back to.
    if (targetSpriteRenderer)
        _plainMaterial = targetSpriteRenderer->material;
    _cutPicture = PictureAt(Object(), "Cut Pic");
    _cutText = PictureAt(Object(), "Cut Pic/Cut Text");
    _highlightMaterial = Engine::Assets::Load<Engine::Material>("Materials/HighlightMaterial");
    _alarmMaterial = Engine::Assets::Load<Engine::Material>("Materials/AlarmMaterial");
}

Vec3 BodyModule::GetSocketPos() const {
    return _socket->Transform().Position();
}

void BodyModule::PlugIn() {
    // Heat takes precedence: on an overheated board, each module starts the same node instead of
    // its own.
    StartNodeIfDialogue(_board->InHotErr() ? "系统发热" : data.PlugInNodeName());
}

void BodyModule::MoveFlaps(bool open) {
    if (!_leftFlap || _flapsAreOpen == open)
        return;
    _flapsAreOpen = open;
    // Finishes a movement still under way, so that two tweens never pull at the same flaps.
    _flapTween.Complete();

    const Engine::TweenSequence both = Engine::Tweens::Sequence(*this);
    // Opening squeezes each flap to no width, closing brings it back to 1; joined, the two move
    // together.
    for (const Ref<SceneObject>& flap : {_leftFlap, _rightFlap})
        both.Join(Engine::Tweens::Scale(flap->Transform(), Vec3(open ? 0 : 1, 1, 1), kFlapSeconds)
                      .WithEase(open ? Engine::Ease::InSine : Engine::Ease::OutSine));
    _flapTween = both;
}

void BodyModule::Highlight(bool on) {
    if (!targetSpriteRenderer || !_highlightMaterial)
        return;
    // This holds for switching off as well: without it, the end of a highlight would put the plain
    // material over an alarm.
    const bool showsAlarm = _alarmMaterial && targetSpriteRenderer->material == _alarmMaterial;
    if (!showsAlarm)
        ShowMaterial(on ? _highlightMaterial : _plainMaterial);
}

void BodyModule::Alarm(bool on) {
    if (targetSpriteRenderer && _alarmMaterial)
        ShowMaterial(on ? _alarmMaterial : _plainMaterial);
}

void BodyModule::ShowMaterial(const std::shared_ptr<Engine::Material>& material) const {
    targetSpriteRenderer->material = material;
    // The first test matters when the highlight material failed to load: two null pointers are
    // equal and would light the beacon.
    if (beacon)
        beacon->SetActive(material && material == _highlightMaterial);
}

void BodyModule::OnCuttingDown() {
    // Comes first, while the module's name can still be read for the saved list of cut modules.
    _board->RemoveCutModule(this);
    // The cut can end while a line is up; the module is gone by then, and its node must still come.
    StartNodeWhenIdleIfDialogue(data.moduleName + "CutDown");
    Framework::EnumEventSystem::Global().Send(EventEnum::CutEnd);
    Object().Destroy();
}

void BodyModule::SetCutTextVisible(bool visible) {
    if (_cutText)
        _cutText->SetEnabled(visible);
}

void BodyModule::UpdateCutProgress(float progress) {
    if (progress >= cutTextFlickerThreshold)
        StartCutTextFlicker();
}

void BodyModule::StartCutTextFlicker() {
    // Progress is reported again and again above the threshold, and each report must not start
    // another routine.
    if (!_flicker.IsRunning())
        _flicker = StartRoutine(FlickerCutText());
}

void BodyModule::StopCutTextFlicker() {
    _flicker.Stop();
    // The flicker may have stopped in a dark moment, so the text is shown again.
    SetCutTextVisible(true);
}

Routine BodyModule::FlickerCutText() {
    while (true) {
        const bool lit = Engine::Random::Value() > 0.5f;
        SetCutTextVisible(lit);
        Kit::AudioManager::Instance()->PlaySfx(lit ? "event:/ActionFB/light_flicker_on"
                                                   : "event:/ActionFB/light_flicker_off");
        // At an interval of 0.1, the wait is between 0.05 and 0.15 seconds. Each round draws
        // afresh, so the same state and its sound can come twice running.
        co_await Seconds(cutTextFlickerInterval * Engine::Random::Range(0.5f, 1.5f));
    }
}

} // namespace Orvane::FixSystem
