/*
 * Runs the eye view: it moves the focus between targets, keeps the effect object in step with the
 * saved colour state, and animates the materials of the eye and memory pictures. A click goes
 * through SetTarget into SetTargetRoutine, the path that also takes a target by name; there the
 * old target fades, the camera moves, the focus switches and the transition is waited out.
 * SetEyeColorState changes record and effect together. Waking registers the record and takes the
 * materials, and starting builds the first effect, so both must precede any focus or colour
 * command.
 */
#include "minigames/eye/EyeSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/ParseEnum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "game/storage/StorageSystem.h"
#include "minigames/eye/EyeTarget.h"
#include "minigames/eye/MouseFollowAndZoom.h"
#include "minigames/eye/ViewCameraManager.h"
#include "presentation/camera/ViewCameras.h"
#include "presentation/effects/ScreenEffectManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Orvane {
namespace {

namespace Tweens = Engine::Tweens;
using Framework::CameraEnum;

constexpr const char* kHsvShift = "_HsvShift";
constexpr const char* kGlitchAmount = "_GlitchAmount";
constexpr const char* kWarpStrength = "_WarpStrength";
constexpr const char* kSaturation = "_HsvSaturation";
constexpr const char* kRoundWave = "_RoundWaveStrength";
// ChangeColor walks these in step with ColorTolerances::values, so the two must keep the same
// length and order.
constexpr const char* kTolerances[] = {"_ColorChangeTolerance", "_ColorChangeTolerance2", "_ColorChangeTolerance3"};
constexpr const char* kMemoryDistortion = "_FullDistortionFade";
constexpr const char* kMemorySqueeze = "_SqueezePower";

struct ColorTolerances {
    std::string_view name;
    float values[3];
};

// Names must be lower case here, because the lookup compares them with lowered text: "Blue"
// becomes "blue" and gives 0, 1, 1.
constexpr ColorTolerances kColors[] = {
    {"blue", {0, 1, 1}}, {"red", {1, 1, 0}}, {"green", {1, 0, 1}}, {"all", {1, 1, 1}}};

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](char letter) {
        // Only A to Z are shifted, so the bytes of other letters in UTF-8 text pass through
        // unchanged.
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    });
    return text;
}

} // namespace

void EyeSystem::OnWake() {
    FixSystem::SystemDic().Register<EyeSystem>(this);
    Framework::RegisterViewCamera(CameraEnum::Eye, Object(), "Eye Camera");
    Framework::RegisterViewCamera(CameraEnum::EyeDeep, Object(), "Eye DeepCamera");
    StorageSystem::Instance()->RegisterData(_eyeData);
    // A save keeps only the state, not the effect object, so each load has to build the effect
    // anew.
    _eyeData->LoadEvent.Connect(*this, [this](const EyeData& data) { LoadData(data); });
    // Without a picture the material stays null, which is why the glitch and colour commands ask
    // HasEyeImage before they use it.
    if (eyeImage)
        _eyeMaterial = eyeImage->OwnMaterial();
    if (memoryRender)
        _memoryMaterial = memoryRender->OwnMaterial();
    if (cameraManager)
        cameraManager->Object().SetActive(false);
}

void EyeSystem::OnStart() {
    // Makes the first effect object; before this, only a load could have made one.
    SetEyeColorState(_eyeData->currentState);
    // Inactive objects are searched too, so a follower that is switched off at the start is still
    // found.
    mouseFollowAndZoom = Engine::Scenes::Get<MouseFollowAndZoom>(Engine::Inactive::Include);
}

void EyeSystem::OnEnter() {
    if (cameraManager)
        cameraManager->Object().SetActive(true);
    mouseFollowAndZoom->isActive = true;
    // A focus leaves the drift locked, so each visit has to unlock it again.
    mouseFollowAndZoom->isLocked = false;
    OpenEyeView();
    Log::Info("EyeView entered.");
}

void EyeSystem::OnExit() {
    // Has to come before Focus(nullptr), which forgets the target that the clean-up works on.
    if (currentTarget)
        eyeStateEffect->CleanupEffect(*currentTarget);
    mouseFollowAndZoom->isActive = false;
    Focus(nullptr);
    CloseEyeView();
    if (cameraManager)
        cameraManager->Object().SetActive(false);
    Log::Info("EyeView exited.");
}

void EyeSystem::OpenEyeView() {
    eyeView->SetActive(true);
}

void EyeSystem::CloseEyeView() {
    eyeView->SetActive(false);
}

void EyeSystem::OnShow() {
    Log::Info("EyeView showed.");
}

void EyeSystem::Focus(Ref<EyeTarget> target) {
    // The old mark goes off before the new one goes on, so focusing the same target again still
    // ends with it marked.
    if (currentTarget)
        currentTarget->SetKeptClear(false);
    currentTarget = target;
    if (target)
        target->SetKeptClear(true);
}

Ref<EyeTarget> EyeSystem::FindEyeTargetByName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        targets, [name](const Ref<EyeTarget>& target) { return target && target->Object().Name() == name; });
    return found == targets.end() ? nullptr : *found;
}

void EyeSystem::SetTarget(Ref<EyeTarget> target) {
    if (!target) {
        Log::Error("Target is null in SetTarget");
        return;
    }
    // Only the name is handed on and it is looked up again, so target names must be unique: of two
    // with one name, the first in the list gets the focus whichever was clicked.
    StartRoutine(SetTargetRoutine(target->Object().Name(), true));
}

Routine EyeSystem::SetTargetRoutine(std::string targetName, bool startDialogue) {
    mouseFollowAndZoom->isLocked = true;
    const Ref<EyeTarget> found = FindEyeTargetByName(targetName);
    if (!found) {
        Log::Error("Invalid EyeTarget name: " + targetName);
        co_return;
    }
    StorageSystem::Instance()->SetValue(kTargetVariable, found->Object().Name());
    StartRoutine(EyeEffectFadeOut()); // Its first step still sees the target that is current before the change.
    cameraManager->MoveCameraTo(found->FocusPoint(), 1);
    const float duration = eyeStateEffect->TransitionDuration();
    // The false selects the back layer. It blurs on the old target and sharpens on the new one in
    // every colour state, even with HaveChip, whose own steps are empty.
    if (currentTarget)
        currentTarget->BlurIn(duration, false);
    // Compared before Focus replaces the current target; afterwards the two would be equal every
    // time.
    const bool isChanged = found != currentTarget;
    // Only a focus that asked for a dialogue may ask for this one: the UF view's loop refocuses without. A target
    // picked from the list while a line is up leaves the line where it is, since the list is a control: its lines
    // follow once that dialogue has ended.
    if (!isChanged && startDialogue)
        StartNodeWhenIdleIfDialogue("重复看同一个目标");
    Focus(found);
    mouseFollowAndZoom->currentTarget = found;
    if (isChanged)
        focusChanged.Emit(found);
    found->BlurOut(duration, false);
    // Holds the entry node back for the transition: 2 s with EyeDisorder, 1 s in the other states.
    co_await Seconds(duration);
    if (isChanged && startDialogue)
        StartNodeWhenIdleIfDialogue("IntoEyeView");
}

void EyeSystem::SetEyeColorState(EyeColorState state) {
    std::unique_ptr<IEyeStateEffect> effect = MakeEyeStateEffect(state);
    // Thrown before the record is touched, so the old state and its effect stay in force together.
    if (!effect)
        throw std::invalid_argument(
            fmt::format("Unknown eye state: {} (parameter state)", static_cast<std::int32_t>(state)));
    _eyeData->currentState = state;
    eyeStateEffect = std::move(effect);
}

void EyeSystem::SetEyeColorStateForQuindle(std::string state) {
    // Names are tried first, then numbers: "eyedisorder" gives EyeDisorder and "3" gives
    // CanSeeColor, while "9" is cast as well and then refused by SetEyeColorState.
    const auto parsed = Engine::ParseEnum<EyeColorState>(state, Engine::LetterCase::Ignored);
    if (const std::optional<int> number = Engine::ParseInt(state); number && !parsed)
        return SetEyeColorState(static_cast<EyeColorState>(*number)); // Names the number in its complaint.
    if (!parsed)
        throw std::invalid_argument(fmt::format("Invalid eye state: {} (parameter state)", state));
    SetEyeColorState(*parsed);
}

void EyeSystem::SetMouseMovementLockState(bool isActive) {
    mouseFollowAndZoom->isLocked = isActive;
}

Routine EyeSystem::ChangeFocusLook(bool isFocused) {
    // Read before the wait, since a change of state meanwhile would replace the effect object.
    const float duration = eyeStateEffect->TransitionDuration();
    if (currentTarget) {
        Kit::AudioManager::Instance()->PlaySfx(kColorSound);
        if (isFocused)
            eyeStateEffect->ApplyFocusedEffect(*currentTarget);
        else
            eyeStateEffect->ApplyUnfocusedEffect(*currentTarget);
    }
    co_await Seconds(duration);
}

void EyeSystem::EyeEffectInit() {
    // Every target goes back to the neutral look first, and then the current one alone takes the
    // state's focused look. In the other order Init would wipe that look out again.
    for (const Ref<EyeTarget>& target : targets)
        target->Init();
    if (currentTarget)
        eyeStateEffect->InitializeEffect(*currentTarget, *cameraManager);
}

void EyeSystem::EyeEffectClean() {
    if (currentTarget)
        eyeStateEffect->CleanupEffect(*currentTarget);
}

void EyeSystem::GetColor() {
    SetEyeColorState(EyeColorState::CanImagineColor);
    // The change of state touches no target by itself. This loop gives all of them full colour,
    // not just the one in focus.
    for (const Ref<EyeTarget>& target : targets)
        target->ColorBack();
}

Routine EyeSystem::Set_Saturation(float targetSaturation, float duration) {
    // Keeps the value within 0 to 1, so 1.4 is taken as 1 for both the eye and the screen.
    const float value = Engine::Clamp01(targetSaturation);
    Engine::TweenSequence both =
        Tweens::Sequence(*this).Join(Tweens::Parameter(*this, _eyeMaterial, kSaturation, value, duration));
    // The screen's tween joins only if it is running. Both then play side by side and the routine
    // ends with the longer one.
    if (const Engine::Tween screen = ScreenEffectManager::Instance()->TweenSaturation(value, duration);
        screen.IsActive())
        both.Join(screen);
    co_await both;
}

bool EyeSystem::HasEyeImage() const {
    if (eyeImage)
        return true;
    Log::Error("No eyeImage");
    return false;
}

Routine EyeSystem::EyeGlitch_in() {
    if (!HasEyeImage())
        co_return;
    // A loop left running would never be stopped again: its handle is about to be replaced.
    if (glitchin.IsActive())
        glitchin.Kill();
    glitchin = Tweens::Sequence(*this);
    hsvShiftTween = Tweens::Parameter(*this, _eyeMaterial, kHsvShift, 360, 1).LoopForever(Engine::Looping::PingPong);
    // The ramps are inserted at 0 to run beside the shift. Appended, they would wait behind a loop
    // that never ends.
    glitchin.Append(hsvShiftTween)
        .Insert(0, Tweens::Parameter(*this, _eyeMaterial, kGlitchAmount, 8, 1))
        .Insert(0, Tweens::Parameter(*this, _eyeMaterial, kWarpStrength, 0.015f, 1));
    // Waits for the length of the two ramps. Waiting for the sequence itself would never end,
    // because the shift loops forever.
    co_await Seconds(1);
}

void EyeSystem::EyeGlitch_out(float duration) {
    if (!HasEyeImage())
        return;
    // The loop must stop first, or it would go on writing the shift while the tweens below bring
    // it to 0.
    if (glitchin.IsActive())
        glitchin.Kill();
    for (const char* parameter : {kWarpStrength, kGlitchAmount, kHsvShift})
        Tweens::Parameter(*this, _eyeMaterial, parameter, 0, duration);
}

Routine EyeSystem::SetEyeColor(std::string color, std::string memoryName) {
    // Clears any earlier memory and restores the values that ShowMemory starts from. It leaves the
    // squeeze at 0, so without the reset to 18 a second memory would have nothing to unfold.
    if (memoryRender) {
        memoryRender->SetSprite(nullptr);
        _memoryMaterial->SetFloat(kMemoryDistortion, 0);
        _memoryMaterial->SetFloat(kMemorySqueeze, 18);
    }
    if (!HasEyeImage())
        co_return;
    if (!memoryName.empty()) {
        const auto memory = Engine::Assets::Find<Engine::Sprite>("Art/Memory/" + memoryName);
        // An unknown picture ends the whole command, so the colour does not change either. An
        // empty name skips the memory and goes straight to the colour.
        if (!memory) {
            Log::Warning("Memory not found: " + memoryName);
            co_return;
        }
        memoryRender->SetSprite(memory);
        // Awaited, so the colour starts to change only after the memory has gone.
        co_await ShowMemory();
    }
    co_await ChangeColor(std::move(color));
}

Routine EyeSystem::ShowMemory() {
    memoryRender->Object().SetActive(true);
    // The distortion rises until 1.5 s, holds until 3 s, and the squeeze then runs until 5 s. The
    // insert at 4.5 s fades the distortion over the last half second, so both end together and the
    // picture is switched off at 5 s.
    co_await Tweens::Sequence(*this)
        .Append(Tweens::Parameter(*this, _memoryMaterial, kMemoryDistortion, 0.85f, 1.5f))
        .AppendWait(1.5f)
        .Append(Tweens::Parameter(*this, _memoryMaterial, kMemorySqueeze, 0, 2))
        .Insert(4.5f,
                Tweens::Parameter(*this, _memoryMaterial, kMemoryDistortion, 0, 0.5f).WhenCompleted(*this, [this] {
                    memoryRender->Object().SetActive(false);
                }));
}

Routine EyeSystem::ChangeColor(std::string color) {
    Engine::TweenSequence change =
        Tweens::Sequence(*this).Append(Tweens::Parameter(*this, _eyeMaterial, kRoundWave, 1, 2));
    // Kept beside the original text, which the warning prints as it was given.
    const std::string lowered = Lowered(color);
    const auto found = std::ranges::find(kColors, lowered, &ColorTolerances::name);
    // An unknown name leaves the tolerances as they are, but the wave still plays and the glitch
    // is still taken away.
    if (found == std::end(kColors))
        Log::Warning("Unknown color: " + color);
    else
        for (int index = 0; index < 3; ++index)
            change.Join(Tweens::Parameter(*this, _eyeMaterial, kTolerances[index], found->values[index], 2));
    // The wave rises for 2 s while the tolerances move, then falls until 2.5 s. Only then does the
    // glitch start to fade, over another 0.5 s that the caller does not wait for, since
    // EyeGlitch_out returns at once.
    change.Append(Tweens::Parameter(*this, _eyeMaterial, kRoundWave, 0, 0.5f)).WhenCompleted(*this, [this] {
        EyeGlitch_out(0.5f);
    });
    co_await change;
}

} // namespace Orvane
