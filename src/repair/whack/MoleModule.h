// A board module that a whack-a-mole game can light: red, with a count-down on its small screen and bar, until the
// plug hits it or the time runs out. Outside a game it is an ordinary module. It has the children "Screen Text" and
// "Process Bar" besides those of any module; the game drives it and owns its subscriptions.
#pragma once

#include "engine/text/Text.h"
#include "repair/board/BodyModule.h"

namespace Orvane::FixSystem {

class MoleModule : public BodyModule {
public:
    static constexpr std::string_view kGlowParameter = "_SineGlowFade";
    static constexpr std::string_view kOverlayParameter = "_AddColorFade";
    static constexpr std::string_view kOverlayColorParameter = "_AddColorColor";

    void InitReference() override;
    /// In a game: hits the mole if it is lit, else nothing.
    void PlugIn() override;
    void PlugOut() override {}

    /// The waiting look of a game: "Checking..." and the glow.
    void StartFlicker();
    /// The game is over: no glow, and nothing on the screen once a hit's "Success" has had its time.
    void StopFlicker();
    void LightOn(float lightTime);
    void LightOff();
    void HitMole();
    float Percentage() const { return _percentage; }

    bool isInMoleGame = false; ///< Set by the game, and never cleared.
    bool isLightOn = false;
    /// Once for each light, with whether it was hit; the subscribers are dropped after it.
    Signal<MoleModule&, bool> OnLightMoleEnd;

private:
    void ShowPercentage(float percentage);
    void RunOut();
    void EndLight(bool hit);
    void SetBarColor(Color color);
    void SetOverlay(float strength, Color color);

    std::shared_ptr<Engine::Material> _pictureMaterial;
    Ref<Engine::Text> _screenText;
    Ref<Engine::SpriteRenderer> _progressBar;
    float _percentage = 0;
    Engine::Tween _countDown;
    bool _isFlickering = false;
    bool _isShowingHit = false; ///< The 0.7 s of green after a hit.

    REFLECT(MoleModule, (BodyModule));
};

} // namespace Orvane::FixSystem
