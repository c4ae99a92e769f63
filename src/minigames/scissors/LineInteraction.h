// The beat in which the player cuts a wire with scissors. The beat's timeline calls for the scissors, which slide in
// and then follow the pointer up and down; inside a band of heights they open over the cut line, and a click there
// cuts once and lets the timeline go on. At its end the timeline calls for the finish, which fades everything out,
// removes this object and starts the node "CutLine". The sprites, the band and the timeline belong to the scene.
#pragma once

#include "framework/Basics.h"

namespace Engine {
struct Sprite;
class SpriteRenderer;
class TimelinePlayer;
} // namespace Engine

namespace Orvane {

class LineInteraction : public Component {
public:
    /// The scissors' local x at the end of the slide-in.
    static constexpr float kActiveX = 7.39f;
    /// Their local x while they wait to slide in.
    static constexpr float kParkedX = 12;

    void PlayTimeline();
    /// The timeline's call: the scissors slide in, and then follow the pointer.
    void ActivateInteraction();
    /// The timeline's call at its end.
    void FinishCutLine();

    bool IsOpen() const;

    Ref<SceneObject> actorGroup;
    Ref<Engine::TimelinePlayer> timelineDirector;
    Ref<Engine::SpriteRenderer> scissorSpriteRenderer;
    Ref<Engine::SpriteRenderer> cutLineSpriteRenderer;
    std::shared_ptr<Engine::Sprite> closedScissorSprite;
    std::shared_ptr<Engine::Sprite> openScissorSprite;
    float openYMin = 0; ///< The band of world heights in which the scissors open, bounds included.
    float openYMax = 0;
    float fadeDuration = 0.5f; ///< Seconds of the slide-in, and of each unit of the fades.
    bool isActive = false;     ///< The scissors follow the pointer, until they have cut.

private:
    void OnStart() override;
    void OnFrame() override;

    Routine SlideIn();
    Routine Finish();
    /// The cut: the only one of the beat.
    void ContinueTimeline();

    REFLECT(LineInteraction, (), actorGroup, timelineDirector, scissorSpriteRenderer, cutLineSpriteRenderer,
            closedScissorSprite, openScissorSprite, openYMin, openYMax, fadeDuration, isActive, PlayTimeline,
            ActivateInteraction, FinishCutLine);
};

} // namespace Orvane
