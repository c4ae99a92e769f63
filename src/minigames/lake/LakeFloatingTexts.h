// The words that float up from the lake: hints over its rocks and the names of its finds. Each is a label made from a
// template under a canvas in world space, placed where the lake's view shows its point, and it rises, grows and fades
// over its life. The owner (the lake) holds the settings and the view that this reads; this owns the labels it makes.
#pragma once

#include "engine/render/PerspectiveView.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "framework/Basics.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane {

/// How the lake's texts look and move; the lake's own settings, in a list of their own.
struct LakeTextSettings {
    std::shared_ptr<Engine::Template> textTemplate; ///< One label, with a rich-text label on it.
    Ref<Engine::Canvas> worldSpaceCanvas;           ///< That the labels are made under.
    float textFloatSpeed = 2;                       ///< Units a second.
    float textFadeInDuration = 0.3f;
    float textFadeOutDuration = 0.5f;
    float textScaleDuration = 0.5f; ///< From the least scale to the largest.
    float textMinScale = 0.8f;
    float textMaxScale = 1.5f;
    float textLifeTime = 1.5f;
    float textShakeIntensity = 0.1f; ///< At the start.
    float textShakeFrequency = 10;   ///< Radians a second.
    float textShakeDuration = 0.5f;

    REFLECT(LakeTextSettings, (), textTemplate, worldSpaceCanvas, textFloatSpeed, textFadeInDuration,
            textFadeOutDuration, textScaleDuration, textMinScale, textMaxScale, textLifeTime, textShakeIntensity,
            textShakeFrequency, textShakeDuration);
};

struct LakeFloatingText {
    Ref<Engine::Text> textComponent;
    float startTime = 0;
    Vec3 startPosition{0}; ///< Local.
    Color targetColor;
    float currentScale = 1;
    float currentAlpha = 0;
    bool shouldShake = false;
    float shakeStartTime = 0;
    Vec3 originalPosition{0};    ///< Local.
    Vec2 aside{0};               ///< World units that it stands above its place, clear of the texts before it.
    std::ptrdiff_t speaker = -1; ///< The obstacle whose hint it is, by its place in the list; -1 for a name.
};

class LakeFloatingTexts {
public:
    /// `owner` places the texts by its transform, and `view` shows them where it shows the lake.
    LakeFloatingTexts(const LakeTextSettings& settings, const Engine::Component& owner,
                      const Ref<Engine::PerspectiveView>& view)
        : _settings(settings), _owner(owner), _view(view) {}

    /// Nothing without a template and a canvas, or when the template holds no rich-text label.
    void Create(Vec3 position, const std::string& text, const Color& color, bool shouldShake);
    /// An obstacle's text, in place of the one it gave before if that still shows.
    void Speak(std::ptrdiff_t speaker, Vec3 position, const std::string& text, const Color& color, bool shake);
    void Update();
    void Clear();
    const std::vector<LakeFloatingText>& All() const { return _texts; }

    /// A key of the table "UIText", shown in the player's language where the label follows the table; any other
    /// label shows it as it stands.
    static void ShowKey(Engine::Text& label, const std::string& key);

private:
    void Place(LakeFloatingText& text, Vec3 local) const;
    Engine::Rect WordsBox(const LakeFloatingText& text, Vec2 shift) const;
    Vec2 ClearOfTexts(const LakeFloatingText& text) const;

    const LakeTextSettings& _settings;
    const Engine::Component& _owner;
    const Ref<Engine::PerspectiveView>& _view;
    std::vector<LakeFloatingText> _texts;
};

} // namespace Orvane
