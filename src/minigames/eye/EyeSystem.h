// The vision module: the eye view over what the patient sees. Its targets lie in the view; a click or the dialogue
// focuses one, which moves the view's camera there, blurs the last, sharpens the new and starts a dialogue node. The
// colour state, the only part that a save keeps, decides how targets change with the focus, through an effect object
// that the system owns. The dialogue also drives the eye picture's glitch, saturation and colour change.
#pragma once

#include "engine/render/Material.h"
#include "engine/tween/TweenSequence.h"
#include "minigames/eye/EyeData.h"
#include "minigames/eye/EyeStateEffects.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Orvane {

class BubbleSlotGroup;
class EyeTarget;
class MouseFollowAndZoom;
class ViewCameraManager;

class EyeSystem : public Component {
public:
    static constexpr const char* kTargetVariable = "$currentEyeTarget";
    static constexpr const char* kColorSound = "event:/ActionFB/color_imagine";

    const std::vector<Ref<EyeTarget>>& Targets() const { return targets; }
    Ref<EyeTarget> CurrentTarget() const { return currentTarget; }
    /// Each change of focus, by a click, the list or the story, with the newly focused target.
    Signal<Ref<EyeTarget>> focusChanged;
    EyeColorState ColorState() const { return _eyeData->currentState; }
    IEyeStateEffect& Effect() const { return *eyeStateEffect; }

    // The view, for the repair states.
    void OnEnter();
    void OnExit();
    void OpenEyeView();
    void CloseEyeView();
    void OnShow();

    /// The first target of exactly that object name, in list order.
    Ref<EyeTarget> FindEyeTargetByName(std::string_view name) const;
    /// Focuses it and starts its dialogue: for a click or the dropdown.
    void SetTarget(Ref<EyeTarget> target);
    /// Locks the drift, which only the dialogue or entering the view unlocks again.
    Routine SetTargetRoutine(std::string targetName, bool startDialogue = true);
    /// Throws for a value that is no state; the state stays.
    void SetEyeColorState(EyeColorState state);
    void LoadData(const EyeData& data) { SetEyeColorState(data.currentState); }

    // The dialogue's commands.
    void SetMouseMovementLockState(bool isActive);
    Routine EyeEffectFadeIn() { return ChangeFocusLook(true); }
    Routine EyeEffectFadeOut() { return ChangeFocusLook(false); }
    void EyeEffectInit();
    void EyeEffectClean();
    /// A state's name in any case, or its number. Throws for any other text.
    void SetEyeColorStateForQuindle(std::string state);
    Routine Set_Saturation(float targetSaturation, float duration);
    Routine EyeGlitch_in();
    void EyeGlitch_out(float duration);
    /// "blue", "red", "green" or "all" in any case; a memory picture from "Art/Memory/" first, if one is named.
    Routine SetEyeColor(std::string color, std::string memoryName);
    void GetColor();

    Ref<BubbleSlotGroup> bubbleSlotGroup;
    std::vector<Ref<EyeTarget>> targets;
    Ref<EyeTarget> currentTarget;
    Ref<Engine::Image> eyeImage;     ///< What the patient sees; its own material takes the glitch and the colours.
    Ref<Engine::Image> memoryRender; ///< Over the eye while a memory shows.
    Ref<SceneObject> eyeView;
    Ref<ViewCameraManager> cameraManager;
    std::unique_ptr<IEyeStateEffect> eyeStateEffect;
    Engine::Tween hsvShiftTween;
    Ref<MouseFollowAndZoom> mouseFollowAndZoom;
    Engine::TweenSequence glitchin;

private:
    void OnWake() override;
    void OnStart() override;

    /// Makes it current, and the one that bubbles keep clear of.
    void Focus(Ref<EyeTarget> target);
    /// Waits the transition, also with no target in focus.
    Routine ChangeFocusLook(bool isFocused);
    bool HasEyeImage() const;
    /// Wavers the memory picture in, unfolds it and lets it go: 5 s.
    Routine ShowMemory();
    Routine ChangeColor(std::string color);

    std::shared_ptr<EyeData> _eyeData = std::make_shared<EyeData>();
    std::shared_ptr<Engine::Material> _eyeMaterial;
    std::shared_ptr<Engine::Material> _memoryMaterial;

    REFLECT(EyeSystem, (), bubbleSlotGroup, targets, eyeImage, memoryRender, eyeView, cameraManager);
};

} // namespace Orvane
