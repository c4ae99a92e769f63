#include "minigames/scissors/LineInteraction.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Pointing.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "presentation/camera/CameraKit.h"

namespace Orvane {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float kParkedBelowBand = 3;

} // namespace

void LineInteraction::OnStart() {
    actorGroup->SetActive(false);
    Engine::Transform& scissors = scissorSpriteRenderer->Transform();
    scissors.SetLocalPosition(Vec3(kParkedX, openYMin - kParkedBelowBand, scissors.Position().z));
    cutLineSpriteRenderer->SetEnabled(false);
}

void LineInteraction::PlayTimeline() {
    timelineDirector->Play();
}

void LineInteraction::ActivateInteraction() {
    StartRoutine(SlideIn());
}

void LineInteraction::FinishCutLine() {
    StartRoutine(Finish());
}

bool LineInteraction::IsOpen() const {
    return scissorSpriteRenderer->sprite == openScissorSprite;
}

Routine LineInteraction::SlideIn() {
    Tweens::MoveLocalX(scissorSpriteRenderer->Transform(), kActiveX, fadeDuration);
    Tweens::Fade(*cutLineSpriteRenderer, 1, fadeDuration);
    Kit::AudioManager::Instance()->PlaySfx("event:/Scriptal/scissor_in");
    co_await Seconds(fadeDuration);
    isActive = true;
}

void LineInteraction::OnFrame() {
    if (!isActive)
        return;
    const float y = Framework::CameraKit::GetMouseWorldPos(Engine::Input::Pointer()).y;
    Engine::Transform& scissors = scissorSpriteRenderer->Transform();
    const Vec3 local = scissors.LocalPosition();
    scissors.SetLocalPosition(Vec3(local.x, y, local.z));

    const bool inBand = openYMin <= y && y <= openYMax;
    scissorSpriteRenderer->sprite = inBand ? openScissorSprite : closedScissorSprite;
    cutLineSpriteRenderer->SetEnabled(inBand);
    // A press that skips or finishes the instruction line is the line's alone: the player reads, then cuts.
    if (inBand && Engine::Pointing::WasPressedOn(Object()) && !IsPressForTheLine())
        ContinueTimeline();
}

void LineInteraction::ContinueTimeline() {
    // The blades close on the wire, and the scissors stop there: the beat has one cut, and its finish comes once.
    isActive = false;
    scissorSpriteRenderer->sprite = closedScissorSprite;
    Kit::AudioManager::Instance()->PlaySfx("event:/ActionFB/wire_cut");
    timelineDirector->Play();
}

Routine LineInteraction::Finish() {
    Tweens::Fade(*scissorSpriteRenderer, 0, fadeDuration);
    Tweens::Fade(*cutLineSpriteRenderer, 0, fadeDuration);
    co_await Seconds(4 * fadeDuration);
    for (const Ref<Engine::SpriteRenderer>& actor : actorGroup->GetAllInChildren<Engine::SpriteRenderer>())
        if (actor->IsEnabled())
            Tweens::Fade(*actor, 0, 2 * fadeDuration);
    co_await Seconds(2 * fadeDuration);
    Object().Destroy();
    // The cut is done whatever the dialogue is doing: its node waits for a line that is still up rather than being
    // lost.
    StartNodeWhenIdleIfDialogue("CutLine");
}

} // namespace Orvane
