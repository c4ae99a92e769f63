// The UF view: the eye view seen through the patient's UF, which turns the picture into glyphs and blends three looks
// of the targets' pictures, "UF", imagination and memory, by the weights of four post-processing volumes that belong to
// the eye view's camera. The dialogue fades pictures and a face, sets each look, runs a loop that walks through the
// targets, and a fight effect that swings the looks back and forth. Closing the view stops both.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Volume;
} // namespace Engine

namespace Orvane {

class EyeSystem;

class UFSystem : public Component {
public:
    enum class UFState : std::uint8_t { UF, imagination, memory };
    REFLECT_NESTED_ENUM(UFState, UF, imagination, memory);

    static constexpr const char* kSound = "event:/ActionFB/color_imagine";

    // For the repair state.
    void OpenUFView();
    void CloseUFView();
    bool IsOpen() const;
    bool IsImageLoopRunning() const;
    bool IsFightRunning() const { return scaleTween.IsActive(); }

    /// From where the weight stands now; returns at once.
    Engine::Tween TweenWeight(Engine::Volume& volume, float targetWeight, float duration);
    void OpenCover();
    void RemoveUF();

    // The dialogue's commands.
    Routine UF_spriteIn(float duration) { return FadeFocusedPicture(1, duration); }
    Routine UF_spriteOut(float duration) { return FadeFocusedPicture(0, duration); }
    Routine UF_AllspriteIn(float duration) { return FadeAllPictures(1, duration); }
    Routine UF_AllspriteOut(float duration) { return FadeAllPictures(0, duration); }
    Routine UF_faceIn(float duration);
    Routine UF_faceOut(float duration);
    Routine UF_ImaginationEffectIn(float duration) { return TweenLook(imageVolume, 1, duration, true); }
    Routine UF_ImaginationEffectOut(float duration) { return TweenLook(imageVolume, 0, duration, false); }
    Routine UF_MemoryEffectIn(float duration) { return TweenLook(finalVolume, 1, duration, true); }
    Routine UF_MemoryEffectOut(float duration) { return TweenLook(finalVolume, 0, duration, false); }
    Routine UF_EyeTargetAscillIn(float duration) { return TweenLook(imageAscillVolume, 1, duration, true); }
    Routine UF_EyeTargetAscillOut(float duration) { return TweenLook(imageAscillVolume, 0, duration, false); }
    void UF_Borken(int value);
    void UFImageLoop();
    void StopUFImageLoop() { isLoopImage = false; }
    void UF_fightEffect();
    void UF_StopfightEffect() { scaleTween.Kill(); }
    /// A look's name in any case, or its number.
    Routine SwitchState(std::string stateName, float duration);

    Ref<SceneObject> _UFCover;
    Ref<SceneObject> _UAudioule;
    Ref<EyeSystem> eyeSystem;
    Ref<SceneObject> UFPanel;
    Ref<Engine::SpriteRenderer> face;
    bool isLoopImage = false;
    Ref<Engine::Volume> FullAscillVolume; ///< The glyphs over the whole view; shown only while the view is open.
    Ref<Engine::Volume> imageAscillVolume;
    Ref<Engine::Volume> imageVolume;
    Ref<Engine::Volume> finalVolume;
    Engine::Tween scaleTween;

private:
    void OnWake() override;
    void OnStart() override;

    Routine FadeFocusedPicture(float alpha, float duration);
    Routine FadeAllPictures(float alpha, float duration);
    Routine TweenLook(Ref<Engine::Volume> volume, float weight, float duration, bool isSoundFirst);
    Routine UFImageLoopProcess();
    void SetLooks(float ascii, float imagination, float memory);
    void PlaySound();

    std::vector<RoutineHandle> _imageLoops; ///< Each start of the loop runs one more.

    REFLECT(UFSystem, (), UFPanel, face, isLoopImage, FullAscillVolume, imageAscillVolume, imageVolume, finalVolume);
};

} // namespace Orvane
