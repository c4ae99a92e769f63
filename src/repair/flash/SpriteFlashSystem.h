// Full-screen stills over the repair room, loaded from "CG/": a flashback flashes its picture in and out with a camera
// shake and a screen effect, and each ending still fades in and stays until the next replaces it. The scene owns the
// two renderers and the volume; one fade runs at a time.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"
#include "engine/tween/TweenSequence.h"
#include "framework/Basics.h"

namespace Orvane {

class SpriteFlashSystem : public Component {
public:
    static constexpr std::string_view kFolder = "CG/";

    /// Ends when the picture has gone again, and then asks for the node "闪回完成".
    Routine TriggerFlash(std::string imagePath, float fadeDuration);
    /// The first still of a run appears almost at once, whatever `fadeDuration` says.
    Routine TriggerEnding(std::string imagePath, float fadeDuration);
    Routine StartFlash(std::shared_ptr<Engine::Sprite> flashSprite, float fadeDuration);
    Routine StartEndingFadeIn(std::shared_ptr<Engine::Sprite> endingSprite, float fadeDuration);

    bool IsFading() const { return isFading; }
    int CurrentEndingIndex() const { return currentEndingIndex; }

    Ref<Engine::SpriteRenderer> targetSpriteRenderer;
    Ref<Engine::SpriteRenderer> backupSpriteRenderer;
    Ref<Engine::Volume> volume1; ///< Optional; its weight rises and falls with a flashback.

private:
    void OnWake() override;
    void OnDestroy() override { currentSequence.Kill(); }

    bool RefusedWhileFading() const;
    /// None, with `failure` and the address in the log, when there is no such picture.
    static std::shared_ptr<Engine::Sprite> LoadStill(const std::string& imagePath, std::string_view failure);
    void ShowOn(Engine::SpriteRenderer& renderer, const std::shared_ptr<Engine::Sprite>& sprite) const;

    bool isFading = false;
    Engine::TweenSequence currentSequence;
    int currentEndingIndex = 0;

    REFLECT(SpriteFlashSystem, (), targetSpriteRenderer, backupSpriteRenderer, volume1);
};

} // namespace Orvane
