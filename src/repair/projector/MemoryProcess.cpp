/*
 * Runs the projector's tuning as a chain of coroutines and slider handlers around shared fields.
 * SearchMemory draws two targets, loads the picture and shows the sliders; a slider move then goes
 * through its handler, which turns the distance into a distortion weight and a found flag. When
 * both flags hold, CompleteSearch locks the sliders and starts PlayMemory, which takes the tape
 * from the slot, not from this class. MemoryFinished ends the round through ResetTuning, which
 * clears isProcessing so that the next tape is accepted.
 */
#include "repair/projector/MemoryProcess.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "presentation/camera/ViewCameras.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair/projector/MemoryClueSlot.h"
#include "repair/tape/ClueItem.h"

namespace Orvane {
namespace {

using Framework::CameraEnum;

constexpr const char* kFadeParameter = "_DirectionalDistortionFade";
// ColorFadeOut runs the fade from here to 0; ResetTuning and a playback by name put it back.
constexpr float kFadeStart = -15;
// RandomTarget draws nothing between 2 and 4, so a slider starts at least 1 away from its target.
constexpr float kSliderStart = 3;
constexpr float kProjectorDown = -5;
constexpr float kProjectorSeconds = 2;
constexpr float kProjectorBounce = 0.5f;
constexpr const char* kTuningBed = "event:/Amb/amb_mem_tuning";
constexpr const char* kTuningParameter = "is_mem_tuning";

void CloseDrawer() {
    if (const Ref<FavoritesManager> favorites = FavoritesManager::Instance())
        favorites->CloseFavorites();
}

void OpenDrawer() {
    if (const Ref<FavoritesManager> favorites = FavoritesManager::Instance())
        favorites->OpenFavorites();
}

void SetWeight(const Ref<Engine::Volume>& volume, float weight) {
    if (volume)
        volume->weight = weight;
}

void SetTuning(float value) {
    Kit::AudioManager::Instance()->SetMusicParam(kTuningBed, kTuningParameter, value);
}

// Changes only the height: x and z are read from the present position, so the projector stays
// where the scene put it.
Engine::Tween MoveProjector(SceneObject& projector, float y) {
    Engine::Transform& transform = projector.Transform();
    const Vec3 to(transform.LocalPosition().x, y, transform.LocalPosition().z);
    return Engine::Tweens::MoveLocal(transform, to, kProjectorSeconds)
        .WithEase(Engine::Ease::OutElastic, kProjectorBounce);
}

} // namespace

// Ends only when the bounce has settled, while PullMemoryProjector starts its move and returns at
// once.
Routine MemoryProcess::DropMemoryProjector() {
    co_await MoveProjector(*projector, kProjectorDown);
}

void MemoryProcess::PullMemoryProjector() {
    MoveProjector(*projector, 0);
}

void MemoryProcess::OnEnter() {
    OpenMemoryView();
    GetReady();
}

void MemoryProcess::OnShow() {
    GetReady();
    Log::Info("memoryView showed.");
}

// Runs on both OnEnter and OnShow, so each step must bear repeating. PlayMemory and MemoryFinished
// depend on the slot found here.
void MemoryProcess::GetReady() {
    clueSlot = Engine::Scenes::Get<MemoryClueSlot>(Engine::Inactive::Include);
    OpenDrawer();
    playBackground->Object().SetActive(false);
    playBackground->alpha = 0;
}

void MemoryProcess::OnExit() {
    CloseDrawer();
    CloseMemoryView();
    Log::Info("MemoryView exited.");
}

void MemoryProcess::OpenMemoryView() {
    memoryGroup->SetActive(true);
    memoryView->SetActive(true);
}

void MemoryProcess::CloseMemoryView() {
    memoryView->SetActive(false);
    memoryGroup->SetActive(false);
}

Routine MemoryProcess::MemoryFinished() {
    co_await Engine::Tweens::To(*playBackground, &Engine::CanvasGroup::alpha, 0.0f, 1);
    playBackground->Object().SetActive(false);
    OpenDrawer();
    // This drops only the process's own tape. The slot still holds its punchTape, which is marked
    // just below.
    ResetTuning();
    if (!clueSlot || !clueSlot->punchTape) {
        Log::Warning("MemoryFinished: the projector holds no tape");
    } else {
        clueSlot->punchTape->used = true;
    }
    // Released last, because the tape to mark is read from the slot.
    if (clueSlot)
        clueSlot->ReleaseSlot();
}

// Starts from kFadeStart whatever the fade was before, and takes 3 seconds. Without a material it
// ends at once.
Routine MemoryProcess::ColorFadeOut() {
    SetFade(kFadeStart);
    if (fadeMaterial)
        co_await Engine::Tweens::Parameter(*this, fadeMaterial, kFadeParameter, 0, 3);
}

// Plays either the picture named by memName, when useQuindle is set, or the tape in the slot. Only
// the tape's playback starts a dialogue node at the end.
Routine MemoryProcess::PlayMemory(bool useQuindle, std::string memName) {
    // Held in a local across the fade below, so the node name can still be read if the slot's tape
    // changes meanwhile.
    const std::shared_ptr<PunchTape> tape = clueSlot ? clueSlot->punchTape : nullptr;
    if (!useQuindle && !tape) {
        Log::Warning("PlayMemory: the projector holds no tape, so there is no memory to play");
        co_return;
    }
    SetPictureColor(Color::White());
    // A named memory must load its own picture here; for a tape SearchMemory has already set it.
    if (useQuindle) {
        SetFade(kFadeStart);
        CloseDrawer();
        SetPicture(memName);
    } else {
        CloseDrawer();
    }
    playBackground->Object().SetActive(true);
    playBackground->alpha = 0;
    Kit::AudioManager::Instance()->PlaySfx("event:/ActionFB/mem_play");
    co_await Engine::Tweens::To(*playBackground, &Engine::CanvasGroup::alpha, 1.0f, 1);
    // Cleared only after the background has faded in. Until then a tuned tape still shows its last
    // weights, each below lockThreshold.
    SetWeight(MemoryClarityVloume, 0);
    SetWeight(Memoryfrequencyloume, 0);
    if (!useQuindle)
        StartNodeIfDialogue(tape->QuindleNodeName());
}

Routine MemoryProcess::SearchMemoryOf(Ref<ClueItem> item, bool /*isSkipDialogue*/) {
    // An empty item or a clue of another type gives a null tape, which SearchMemory turns away.
    auto tape = item ? std::dynamic_pointer_cast<PunchTape>(item->GetClueData()) : nullptr;
    co_await SearchMemory(std::move(tape));
}

Routine MemoryProcess::SearchMemory(std::shared_ptr<PunchTape> tape) {
    if (!tape) {
        Log::Info("no punchTape");
        co_return;
    }
    if (isProcessing) {
        Log::Warning("Already processing a memory. Please wait until the process is finished.");
        co_return;
    }
    // The order of the draws is part of the puzzle: restart, then clarity, then frequency.
    // Swapping them would give the same tape other targets under the same seed.
    _targets.Restart(tape->memoryIndex);
    targetClarity = RandomTarget();
    targetFrequency = RandomTarget();
    CloseDrawer();

    punchTape = tape;
    SetPicture(tape->memoryIndex);
    SetWeight(MemoryProcessVloume, 1);
    Kit::AudioManager::Instance()->PlaySfx("event:/Scriptal/mem_load");
    co_await Seconds(1);

    SetTuning(1);
    SetPictureColor(Color::White());
    // The handlers are called by hand because the targets are new while the sliders may not have
    // moved. Without this the distortions would not match the targets until the player's first
    // move.
    if (frequencySlider)
        OnFrequencyChanged(frequencySlider->Value());
    if (claritySlider)
        OnClarityChanged(claritySlider->Value());
    SetWeight(MemoryProcessVloume, 0);
    isProcessing = true;
    SetSlidersShown(true);
    co_await NextFrame();
}

void MemoryProcess::TweenWeight(Engine::Volume& volume, float targetWeight, float duration) {
    Engine::Tweens::To(volume, &Engine::Volume::weight, targetWeight, duration);
}

// Divides by the longer way from the target to an end of the range, so the far end gives 1. On a
// slider from 0 to 6 with target 4.5 the reach is 4.5: value 3 gives 1.5 / 4.5 = 0.33, and value
// 4.3 gives 0.04, which is within the default threshold of 0.06.
float MemoryProcess::Distance(const Engine::Slider& slider, float target) {
    const float reach = std::max(std::abs(slider.maxValue - target), std::abs(slider.minValue - target));
    const float away = std::abs(slider.Value() - target);
    // The reach is 0 only when both ends of the range equal the target; the test avoids dividing
    // by it.
    return reach > 0 ? std::min(1.0f, away / reach) : (away > 0 ? 1.0f : 0.0f);
}

// Takes two draws: the first picks the side, the second the place on it. A first draw of 0.3 leads
// to 0.5 to 2, one of 0.7 to 4 to 5.5.
float MemoryProcess::RandomTarget() {
    return _targets.Value() < 0.5f ? _targets.Range(0.5f, 2.0f) : _targets.Range(4.0f, 5.5f);
}

void MemoryProcess::OnWake() {
    FixSystem::SystemDic().Register<MemoryProcess>(this);
    memoryGroup = Object().Find("Memory Group");
    if (memoryGroup)
        memoryGroup->SetActive(false);
    Framework::RegisterViewCamera(CameraEnum::Memory, Object(), "Memory Camera");
}

void MemoryProcess::OnDestroy() {
    FixSystem::SystemDic().Unregister<MemoryProcess>();
    Framework::UnRegisterViewCamera(CameraEnum::Memory);
}

// Brings everything back to rest, at the start and after each playback.
void MemoryProcess::ResetTuning() {
    isFrequencyFound = isClarityFound = isProcessing = false;
    for (const auto& [slider, heard] : {std::pair{frequencySlider, &MemoryProcess::OnFrequencyChanged},
                                        std::pair{claritySlider, &MemoryProcess::OnClarityChanged}}) {
        if (!slider)
            continue;
        // Connected on the first pass only; a second connection would run the handlers twice for
        // each move.
        if (!_slidersHeard)
            slider->valueChanged.Connect(*this, heard);
        slider->Object().SetActive(false);
        slider->SetValue(kSliderStart);
        slider->SetInteractable(true);
    }
    _slidersHeard = true;
    SetFade(kFadeStart);
    SetPictureColor(Color::Black());
    // Zeroed after the sliders are set back, so a weight written by their handlers on the way does
    // not remain.
    SetWeight(MemoryProcessVloume, 0);
    SetWeight(MemoryClarityVloume, 0);
    SetWeight(Memoryfrequencyloume, 0);
    punchTape = nullptr;
    if (playBackground) {
        playBackground->Object().SetActive(false);
        playBackground->alpha = 0;
    }
}

// Reads the slider instead of the passed value, so SearchMemory can call it without a move. It
// needs frequencySlider to be set.
void MemoryProcess::OnFrequencyChanged(float /*value*/) {
    const float distance = Distance(*frequencySlider, targetFrequency);
    SetWeight(Memoryfrequencyloume, distance);
    // Worked out anew on each move, so a slider that leaves its target loses the flag. Both must
    // be near at the same time.
    isFrequencyFound = distance < lockThreshold;
    if (isFrequencyFound && isClarityFound)
        CompleteSearch();
}

void MemoryProcess::OnClarityChanged(float /*value*/) {
    const float distance = Distance(*claritySlider, targetClarity);
    SetWeight(MemoryClarityVloume, distance);
    isClarityFound = distance < lockThreshold;
    if (isClarityFound && isFrequencyFound)
        CompleteSearch();
}

void MemoryProcess::CompleteSearch() {
    Log::Info("Memory search completed.");
    // Locked before the playback starts, since both flags stay set and a further move near the
    // target would complete the search again.
    for (const Ref<Engine::Slider>& slider : {frequencySlider, claritySlider})
        if (slider)
            slider->SetInteractable(false);
    SetTuning(0);
    StartRoutine(PlayMemory(false, ""));
}

// A missing picture is logged and empties both renderers, so the previous memory's picture does
// not stay.
void MemoryProcess::SetPicture(const std::string& memory) {
    const std::shared_ptr<Engine::Sprite> picture = Engine::Assets::Find<Engine::Sprite>("Art/Memory/" + memory);
    if (!picture)
        Log::Error("Memory not found: " + memory);
    for (const Ref<Engine::SpriteRenderer>& renderer : {memoryFinishedspRender, memoryFinishedImageNoColor})
        if (renderer)
            renderer->sprite = picture;
}

void MemoryProcess::SetPictureColor(Color color) {
    for (const Ref<Engine::SpriteRenderer>& renderer : {memoryFinishedspRender, memoryFinishedImageNoColor})
        if (renderer)
            renderer->color = color;
}

void MemoryProcess::SetFade(float value) {
    if (fadeMaterial)
        fadeMaterial->SetFloat(kFadeParameter, value);
}

void MemoryProcess::SetSlidersShown(bool shown) {
    for (const Ref<Engine::Slider>& slider : {frequencySlider, claritySlider})
        if (slider)
            slider->Object().SetActive(shown);
}

} // namespace Orvane
