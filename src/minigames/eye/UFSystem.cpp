/*
 * Blends the three looks by changing the weights of three volumes, while the active state of the
 * fourth volume's object is what counts as the view being open. The dialogue's fades, SwitchState,
 * the image loop and the fight effect all write those same weights, so they can override one
 * another. The loop and the fight repeat until they are stopped. The picture commands and the loop
 * reach the targets through eyeSystem, so they must not run before OnStart has found it.
 */
#include "minigames/eye/UFSystem.h"

#include "engine/core/ParseEnum.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "minigames/eye/EyeSystem.h"
#include "minigames/eye/EyeTarget.h"
#include "presentation/camera/ViewCameras.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvane {
namespace {

namespace Tweens = Engine::Tweens;
using FixSystem::BodyModule;
using FixSystem::BodyModuleSystem;

constexpr const char* kAsciiEffect = "Ascii";
constexpr const char* kAsciiDepth = "_Depth";
constexpr const char* kAsciiColor = "_GlyphColor";
// Seconds for each of the loop's fades, and for its waits except the one-second hold on memory.
constexpr float kLoopStep = 0.5f;

// Null when there is no board, so callers test the result before using it.
Ref<BodyModule> FindUFModule() {
    const Ref<BodyModuleSystem> board = FixSystem::SystemDic().Get<BodyModuleSystem>();
    return board ? board->FindBodyModuleByName("UF") : nullptr;
}

} // namespace

void UFSystem::OnWake() {
    FixSystem::SystemDic().Register<UFSystem>(this);
    Framework::RegisterViewCamera(Framework::CameraEnum::UF, Object(), "UF Camera");
    // The depth and colour that the dialogue sets belong to this view, not to every user of the profile.
    if (FullAscillVolume && FullAscillVolume->profile)
        FullAscillVolume->profile = std::make_shared<Engine::VolumeProfile>(*FullAscillVolume->profile);
}

void UFSystem::OnStart() {
    eyeSystem = Engine::Scenes::Get<EyeSystem>(Engine::Inactive::Include);
}

bool UFSystem::IsImageLoopRunning() const {
    // StopUFImageLoop only lowers a flag that is read between rounds, so a loop can count as
    // running for about 2 more seconds: 0.5 + 0.5 + 1.
    return std::ranges::any_of(_imageLoops, &Engine::RoutineHandle::IsRunning);
}

bool UFSystem::IsOpen() const {
    return FullAscillVolume->Object().IsActiveSelf();
}

void UFSystem::OpenUFView() {
    // Opening a view that is already open keeps the looks it has.
    if (IsOpen())
        return;
    FullAscillVolume->Object().SetActive(true);
    SetLooks(1, 0, 0);
}

// The loop and the fight would otherwise go on refocusing targets and swinging the looks in later states.
void UFSystem::CloseUFView() {
    isLoopImage = false;
    // Stopped outright, since the lowered flag alone would let a round play to its end.
    for (const Engine::RoutineHandle& loop : _imageLoops)
        loop.Stop();
    _imageLoops.clear();
    scaleTween.Kill();
    // The loops and the fight are stopped before this test because they can be started without the
    // view being open.
    if (!IsOpen())
        return;
    FullAscillVolume->Object().SetActive(false);
    // A look that the loop was still fading would otherwise come back over the reset.
    for (Engine::Volume* look : {imageAscillVolume.Get(), imageVolume.Get(), finalVolume.Get()})
        Tweens::KillOn(*look);
    SetLooks(1, 0, 0);
}

void UFSystem::SetLooks(float ascii, float imagination, float memory) {
    imageAscillVolume->weight = ascii;
    imageVolume->weight = imagination;
    finalVolume->weight = memory;
}

Engine::Tween UFSystem::TweenWeight(Engine::Volume& volume, float targetWeight, float duration) {
    return Tweens::To(volume, &Engine::Volume::weight, targetWeight, duration);
}

void UFSystem::OpenCover() {
    const Ref<BodyModule> module = FindUFModule();
    if (!module)
        return;
    // Looked up afresh on each call; a module without a "Cover" leaves _UFCover null.
    _UFCover = module->Object().FindDescendant("Cover");
    if (_UFCover && _UFCover->IsActiveSelf())
        _UFCover->SetActive(false);
}

void UFSystem::RemoveUF() {
    const Ref<BodyModule> module = FindUFModule();
    if (!module)
        return;
    _UAudioule = &module->Object();
    // The module's object is only switched off, not destroyed.
    if (_UAudioule->IsActiveSelf())
        _UAudioule->SetActive(false);
}

void UFSystem::PlaySound() {
    Kit::AudioManager::Instance()->PlaySfx(kSound);
}

Routine UFSystem::FadeFocusedPicture(float alpha, float duration) {
    // The target is read once, so a later change of focus does not redirect the fade. With nothing
    // focused there is no sound, but the wait still takes its full time, which keeps the
    // dialogue's pace.
    if (const Ref<EyeTarget> target = eyeSystem->CurrentTarget()) {
        PlaySound();
        Tweens::Fade(*target->imageSpriteRender, alpha, duration);
    }
    co_await Seconds(duration);
}

Routine UFSystem::FadeAllPictures(float alpha, float duration) {
    for (const Ref<EyeTarget>& target : eyeSystem->Targets())
        Tweens::Fade(*target->imageSpriteRender, alpha, duration);
    co_await Seconds(duration);
}

Routine UFSystem::UF_faceIn(float duration) {
    face->Object().SetActive(true);
    Tweens::Fade(*face, 1, duration);
    co_await Seconds(duration);
}

Routine UFSystem::UF_faceOut(float duration) {
    Tweens::Fade(*face, 0, duration);
    // The wait has to come before the switch-off, or the face would vanish at once instead of
    // fading.
    co_await Seconds(duration);
    face->Object().SetActive(false);
}

Routine UFSystem::TweenLook(Ref<Engine::Volume> volume, float weight, float duration, bool isSoundFirst) {
    if (isSoundFirst)
        PlaySound();
    TweenWeight(*volume, weight, duration);
    if (!isSoundFirst)
        PlaySound();
    // Ends after one frame while the weight is still moving, so a caller that needs the finished
    // look must wait out the duration itself.
    co_await NextFrame();
}

void UFSystem::UF_Borken(int value) {
    Engine::Material* ascii = FullAscillVolume->profile ? FullAscillVolume->profile->Find(kAsciiEffect) : nullptr;
    // Without a profile, or without the glyph effect in it, the call does nothing.
    if (!ascii)
        return;
    // CloseUFView resets only the weights, so this depth and the red glyphs outlast a close.
    ascii->SetFloat(kAsciiDepth, static_cast<float>(value));
    ascii->SetColor(kAsciiColor, {1, 0, 0, 1});
}

void UFSystem::UFImageLoop() {
    // Drops the handles of finished loops, so the list does not grow with every start.
    std::erase_if(_imageLoops, [](const Engine::RoutineHandle& loop) { return !loop.IsRunning(); });
    _imageLoops.push_back(StartRoutine(UFImageLoopProcess()));
}

Routine UFSystem::UFImageLoopProcess() {
    // With five targets the index goes 0, 1, 2 and back to 0, since 3 + 2 >= 5; with three or
    // fewer it stays at 0.
    std::size_t index = 0;
    // All running loops share this flag: lowering it ends them all, and a new start raises it
    // again for any that have not yet read it.
    isLoopImage = true;
    while (isLoopImage) {
        const auto& targets = eyeSystem->Targets();
        if (targets.empty()) {
            Log::Warning("The eye has no targets for the image loop");
            co_return;
        }
        const Ref<EyeTarget> target = targets[index];
        // Started without being awaited, so the round keeps its own time: picture and imagination
        // come in at 0.5 seconds, memory takes over at 1, and both picture and memory start to
        // fade at 2.
        eyeSystem->StartRoutine(eyeSystem->SetTargetRoutine(target->Object().Name(), false));
        co_await Seconds(kLoopStep);
        StartRoutine(UF_spriteIn(kLoopStep));
        StartRoutine(UF_ImaginationEffectIn(kLoopStep));
        Tweens::Fade(*target->imageSpriteRender, 1, kLoopStep);
        co_await Seconds(kLoopStep);
        StartRoutine(UF_ImaginationEffectOut(kLoopStep));
        StartRoutine(UF_MemoryEffectIn(kLoopStep));
        co_await Seconds(1);
        // Nothing waits for these last fades, so they overlap the first half second of the next
        // round.
        Tweens::Fade(*target->imageSpriteRender, 0, kLoopStep);
        StartRoutine(UF_MemoryEffectOut(kLoopStep));
        // The last two of the list are never shown.
        if (++index + 2 >= targets.size())
            index = 0;
    }
}

// UF_StopfightEffect only kills the tween and does not put the weights back; SwitchState or
// CloseUFView sets them anew.
void UFSystem::UF_fightEffect() {
    scaleTween.Kill(); // A handle replaced while its tween runs would leave that tween running for good.
    scaleTween = Tweens::Value(*this, 0, 1, 1,
                               [this](float value) {
                                   const float t = Engine::Clamp01(value);
                                   // Imagination and glyphs rise together while memory falls: at
                                   // 0.25 they stand at 0.25 and memory at 0.75.
                                   imageVolume->weight = t;
                                   imageAscillVolume->weight = t;
                                   finalVolume->weight = 1 - t;
                               })
                     .WithEase(Engine::Ease::InOutSine)
                     .LoopForever(Engine::Looping::PingPong);
}

Routine UFSystem::SwitchState(std::string stateName, float duration) {
    const std::optional<UFState> state = Engine::ParseEnum<UFState>(stateName, Engine::LetterCase::Ignored);
    if (!state) {
        // A number that gets here was turned down by ParseEnum, so it stands for no state.
        if (const std::optional<int> number = Engine::ParseInt(stateName))
            Log::Error(fmt::format("Unhandled state: {}", *number));
        else
            Log::Error("Invalid state name: " + stateName);
        co_return;
    }
    PlaySound();
    // Rows follow the order of UFState and columns the order of the three tweens below, so a new
    // state needs its own row. "Memory" is 2 and picks {0, 0, 1}.
    const float weights[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const auto& chosen = weights[static_cast<int>(*state)];
    TweenWeight(*imageAscillVolume, chosen[0], duration);
    TweenWeight(*imageVolume, chosen[1], duration);
    TweenWeight(*finalVolume, chosen[2], duration);
    // Unlike TweenLook, this waits until the fades have had their full time.
    co_await Seconds(duration);
}

} // namespace Orvane
