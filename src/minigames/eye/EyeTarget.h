// One thing that the patient looks at in the eye view, drawn in four layers whose material parameters are its whole
// look: the front in colour or grey, sharp or blurred; a blurred back; a layer of wrong colours; and a picture that the
// UF view fades in. Its object's name is its name everywhere; only the player reads a name of the chosen language. The
// target owns its layers' material instances.
#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"

#include <memory>
#include <string>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Orvane {

class EyeTarget : public Component {
public:
    static constexpr const char* kDissolve = "_SourceGlowDissolveFade";
    static constexpr const char* kBlur = "_GaussianBlurFade";
    static constexpr const char* kDistort = "_UVDistortFade";
    static constexpr const char* kAlpha = "_Alpha";
    static constexpr const char* kVisualTurnSound = "event:/ActionFB/visualturn";

    /// Where the eye's camera looks to focus it: `targetTransform`, or else its own place.
    const Engine::Transform& FocusPoint() const;
    const Color& GetColor() const { return _color; }
    /// What the player reads: `displayName` in the chosen language, or the object's name without one.
    std::string DisplayName() const;

    /// Front without colour, back blurred, no wrong colour, no picture.
    void Init();
    /// Whether speech bubbles stand aside from it: from the focused target, which is what the lines speak of.
    void SetKeptClear(bool isKeptClear);

    // At once.
    void SetToMinBurnRadius() { forwardMaterial->SetFloat(kDissolve, burnRadiusMin); }
    void SetToMaxBurnRadius() { forwardMaterial->SetFloat(kDissolve, burnRadiusMax); }
    void SetToMaxBlur(bool isForwardMaterial = true) { LayerMaterial(isForwardMaterial).SetFloat(kBlur, 1); }
    void SetToMinBlur(bool isForwardMaterial = true) { LayerMaterial(isForwardMaterial).SetFloat(kBlur, 0); }
    void SetToWrongColor() { wrongColorMaterial->SetFloat(kAlpha, 1); }
    void SetToNoWrongColor() { wrongColorMaterial->SetFloat(kAlpha, 0); }
    void SetNoImage();
    /// Full colour, no wrong colour, front sharp.
    void ColorBack();
    /// No colour, front blurred.
    void ColorLost();

    // Over time; each returns at once.
    Engine::Tween ImageIn(float duration) { return FadeImage(1, duration); }
    Engine::Tween ImageOut(float duration) { return FadeImage(0, duration); }
    void ColorIn(float duration);
    void FadeOut(float duration);
    void WrongColorIn(float duration) { TweenWrongColor(1, duration); }
    void WrongColorOut(float duration) { TweenWrongColor(0, duration); }
    /// Also plays the turning sound, until the blur is done; a second blur restarts it.
    void BlurIn(float duration, bool isForwardMaterial = true) { TweenBlur(1, duration, isForwardMaterial); }
    void BlurOut(float duration, bool isForwardMaterial = true) { TweenBlur(0, duration, isForwardMaterial); }

    Ref<SceneObject> targetTransform; ///< May be none.
    float burnRadiusMin = 0;          ///< The front's dissolve without colour.
    float burnRadiusMax = 1;          ///< And in full colour.
    Ref<Engine::SpriteRenderer> backSpriteRenderer;
    Ref<Engine::SpriteRenderer> wrongColorSpriteRenderer;
    Ref<Engine::SpriteRenderer> imageSpriteRender;
    std::string displayName; ///< A parameter text, as a rule "l10n." and a key of the table "Params".

    // The layers' own instances, taken as the target wakes.
    std::shared_ptr<Engine::Material> forwardMaterial;
    std::shared_ptr<Engine::Material> backMaterial;
    std::shared_ptr<Engine::Material> wrongColorMaterial;

private:
    void OnWake() override;

    Engine::Material& LayerMaterial(bool isForwardMaterial) const;
    Engine::Tween FadeImage(float alpha, float duration);
    void TweenWrongColor(float alpha, float duration);
    void TweenBlur(float blur, float duration, bool isForwardMaterial);

    Color _color{1, 1, 1, 1}; ///< What the indicator prints.

    REFLECT(EyeTarget, (), targetTransform, burnRadiusMin, burnRadiusMax, backSpriteRenderer, wrongColorSpriteRenderer,
            imageSpriteRender, displayName, _color);
};

} // namespace Orvane
