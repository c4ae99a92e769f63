// How the lake's texts rise, grow and fade, and stand clear of one another.
#include "minigames/lake/LakeFloatingTexts.h"

#include "engine/locale/LocalizedString.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/utility/ConstRef.h"
#include "minigames/lake/LakeLook.h"

namespace Orvane {
namespace {

constexpr float kTextGap = 0.1f; // Between two texts, one over the other, of the height of the lower.

} // namespace

void LakeFloatingTexts::ShowKey(Engine::Text& label, const std::string& key) {
    if (const auto localized = label.Object().Get<Engine::LocalizedString>(); localized && !key.empty())
        localized->SetEntry(Utility::ConstRef::kUITextTable, key);
    else
        label.SetText(key);
}

// A hint lasts long enough to be read by a player who looks up after clicking, which is longer than an obstacle keeps
// silent: its new hint takes the place of the old, rather than standing over it.
void LakeFloatingTexts::Speak(std::ptrdiff_t speaker, Vec3 position, const std::string& text, const Color& color,
                              bool shake) {
    for (std::size_t index = _texts.size(); index-- > 0;) {
        if (_texts[index].speaker != speaker)
            continue;
        if (_texts[index].textComponent)
            _texts[index].textComponent->Object().Destroy();
        _texts.erase(_texts.begin() + static_cast<std::ptrdiff_t>(index));
    }
    const std::size_t before = _texts.size();
    Create(position, text, color, shake);
    if (_texts.size() > before)
        _texts.back().speaker = speaker;
}

void LakeFloatingTexts::Create(Vec3 position, const std::string& text, const Color& color, bool shouldShake) {
    if (!_settings.textTemplate || !_settings.worldSpaceCanvas)
        return;
    const Ref<SceneObject> made = _settings.textTemplate->Instantiate(&_settings.worldSpaceCanvas->Object());
    const Ref<Engine::Text> label = made ? made->GetInChildren<Engine::Text>() : nullptr;
    if (!label)
        return;
    ShowKey(*label, text);
    label->SetColor(color.WithAlpha(0));
    const float now = LakeLook::Now();
    LakeFloatingText floating{.textComponent = label,
                              .startTime = now,
                              .startPosition = position,
                              .targetColor = color,
                              .shouldShake = shouldShake,
                              .shakeStartTime = shouldShake ? now : 0,
                              .originalPosition = position};
    Place(floating, position);
    floating.aside = ClearOfTexts(floating);
    Place(floating, position);
    _texts.push_back(floating);
}

// The words of a label, at their largest, where the label stands now moved by `shift`, in world units.
Engine::Rect LakeFloatingTexts::WordsBox(const LakeFloatingText& text, Vec2 shift) const {
    const Ref<Engine::UiRect> rect = text.textComponent->Object().Get<Engine::UiRect>();
    if (!rect || rect->Size().x <= 0 || text.currentScale <= 0)
        return {};
    const Engine::Rect bounds = rect->WorldBounds();
    const float widthShare = std::min(text.textComponent->PreferredWidth() / rect->Size().x, 1.0f);
    const float growth = std::max(_settings.textMaxScale, _settings.textMinScale) / text.currentScale;
    return Engine::Rect::Around(bounds.Center() + shift, Vec2(bounds.Size().x * widthShare, bounds.Size().y) * growth);
}

// A new text stands above those that show already, so that a feeling's name and a hint never cover each other; they
// all rise at one speed, so it stays clear of them.
Vec2 LakeFloatingTexts::ClearOfTexts(const LakeFloatingText& text) const {
    Vec2 aside(0);
    for (std::size_t pass = 0; pass <= _texts.size(); ++pass) {
        bool moved = false;
        for (const LakeFloatingText& other : _texts) {
            if (!other.textComponent)
                continue;
            const Engine::Rect mine = WordsBox(text, aside);
            const Engine::Rect theirs = WordsBox(other, Vec2(0));
            if (mine.Overlaps(theirs)) {
                aside.y += theirs.max.y - mine.min.y + kTextGap * theirs.Size().y;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return aside;
}

// The label stands where the view shows the lake's point, and follows the view's scale there.
void LakeFloatingTexts::Place(LakeFloatingText& text, Vec3 local) const {
    const Vec3 world = Vec3(_owner.Transform().Matrix() * Engine::Vec4(local, 1));
    const auto shown = _view ? _view->WorldOf(world) : std::nullopt;
    if (shown)
        text.textComponent->Transform().SetPosition(*shown + text.aside);
    text.textComponent->Transform().SetLocalScale(Vec3(text.currentScale));
}

void LakeFloatingTexts::Update() {
    const float now = LakeLook::Now();
    for (std::size_t index = _texts.size(); index-- > 0;) {
        LakeFloatingText& text = _texts[index];
        const float age = now - text.startTime;
        if (age >= _settings.textLifeTime || !text.textComponent) {
            if (text.textComponent)
                text.textComponent->Object().Destroy();
            _texts.erase(_texts.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        Vec3 place = text.originalPosition + Vec3(0, 1, 0) * age * _settings.textFloatSpeed;
        const float shaking = now - text.shakeStartTime;
        if (text.shouldShake && shaking < _settings.textShakeDuration) {
            const float strength = _settings.textShakeIntensity * (1 - shaking / _settings.textShakeDuration);
            place.x += std::sin(now * _settings.textShakeFrequency) * strength;
            place.y += std::cos(now * _settings.textShakeFrequency * 1.2f) * strength;
        }
        if (age < _settings.textFadeInDuration)
            text.currentAlpha = age / _settings.textFadeInDuration;
        else if (age > _settings.textLifeTime - _settings.textFadeOutDuration)
            text.currentAlpha = (_settings.textLifeTime - age) / _settings.textFadeOutDuration;
        else
            text.currentAlpha = 1;
        text.currentScale =
            age < _settings.textScaleDuration
                ? Engine::Lerp(_settings.textMinScale, _settings.textMaxScale, age / _settings.textScaleDuration)
                : _settings.textMaxScale;
        Place(text, place);
        text.textComponent->SetColor(text.targetColor.WithAlpha(text.currentAlpha));
    }
}

void LakeFloatingTexts::Clear() {
    for (const LakeFloatingText& text : _texts)
        if (text.textComponent)
            text.textComponent->Object().Destroy();
    _texts.clear();
}

} // namespace Orvane
