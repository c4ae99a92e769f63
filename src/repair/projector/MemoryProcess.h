// The memory projector. A punched tape dropped into its slot loads its memory under two distortions, which the
// player tunes away with the frequency and the clarity slider, each towards a hidden target; once both are close
// enough the memory plays back and the tape's dialogue node starts. The dialogue ends the playback, which frees the
// slot and marks the tape used. It is filed in the repair registry and opens the memory state's view.
#pragma once

#include "engine/core/Random.h"
#include "framework/Basics.h"

#include <memory>
#include <string>

namespace Engine {
class CanvasGroup;
class Material;
class Slider;
class SpriteRenderer;
class Volume;
} // namespace Engine

namespace Orvane {

class BubbleSlotGroup;
class ClueItem;
class MemoryClueSlot;
class PunchTape;

class MemoryProcess : public Component {
public:
    /// How near its target a slider must come, as a part of its range.
    static constexpr float kDefaultLockThreshold = 0.06f;

    Ref<BubbleSlotGroup> bubbleSlotGroup;
    Ref<SceneObject> memoryView;
    Ref<SceneObject> projector;
    Ref<Engine::SpriteRenderer> memoryFinishedspRender; ///< Black at rest, white while shown.
    Ref<Engine::SpriteRenderer> memoryFinishedImageNoColor;
    Ref<Engine::Volume> MemoryClarityVloume;
    Ref<Engine::Volume> Memoryfrequencyloume;
    Ref<Engine::Volume> MemoryProcessVloume; ///< On while a memory loads.
    Ref<Engine::Slider> frequencySlider;
    Ref<Engine::Slider> claritySlider;
    Ref<Engine::CanvasGroup> playBackground;
    float targetFrequency = 1.25f;
    float targetClarity = 5.7f;
    Ref<SceneObject> memoryGroup; ///< The child "Memory Group".
    float lockThreshold = kDefaultLockThreshold;
    bool isProcessing = false;
    bool isFrequencyFound = false;
    bool isClarityFound = false;
    std::shared_ptr<PunchTape> punchTape; ///< Of the search under way.
    Ref<MemoryClueSlot> clueSlot;         ///< Found when the view opens.
    std::shared_ptr<Engine::Material> fadeMaterial;

    // For the memory state.
    Routine DropMemoryProjector();
    void PullMemoryProjector();
    void OnEnter();
    void OnExit();
    void OnShow();
    void OpenMemoryView();
    void CloseMemoryView();
    bool IsProcessing() const { return isProcessing; }

    // Dialogue commands.
    Routine MemoryFinished();
    Routine ColorFadeOut();
    Routine PlayMemory(bool useQuindle, std::string memName);
    /// Tunes the tape of that item; the flag changes nothing.
    Routine SearchMemoryOf(Ref<ClueItem> item, bool isSkipDialogue);

    /// A refused search, without a tape or while another runs, changes nothing.
    Routine SearchMemory(std::shared_ptr<PunchTape> tape);
    void TweenWeight(Engine::Volume& volume, float targetWeight, float duration);

    /// Between 0 at the target and 1 at the far end of the slider's range.
    static float Distance(const Engine::Slider& slider, float target);
    /// Half the time low, half the time high, never near the sliders' start at 3. The targets have a stream of their
    /// own, restarted for each tape that is tuned, so that a seed gives each tape the same puzzle whatever the voices
    /// and the lights drew before it, and whichever tapes were tuned before it in this run.
    float RandomTarget();

private:
    void OnWake() override;
    void OnStart() override { ResetTuning(); }
    void OnDestroy() override;

    /// Finds the slot, opens the drawer and hides the playback.
    void GetReady();
    void ResetTuning();
    void OnFrequencyChanged(float value);
    void OnClarityChanged(float value);
    void CompleteSearch();
    void SetPicture(const std::string& memory);
    void SetPictureColor(Color color);
    void SetFade(float value);
    void SetSlidersShown(bool shown);

    bool _slidersHeard = false;
    Engine::Random::Stream _targets{"memory tuning"};

    REFLECT(MemoryProcess, (), bubbleSlotGroup, memoryView, projector, memoryFinishedspRender,
            memoryFinishedImageNoColor, MemoryClarityVloume, Memoryfrequencyloume, MemoryProcessVloume, frequencySlider,
            claritySlider, playBackground, targetFrequency, targetClarity, lockThreshold, fadeMaterial);
};

} // namespace Orvane
