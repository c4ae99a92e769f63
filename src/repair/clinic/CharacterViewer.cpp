/*
 * Builds a character from its template, shows one face and one pose by enabling sprite layers, and
 * fades it through their alpha. Changes are written to characterData first and then emitted by
 * UpdateCharacterData. CharacterInit has to come first, as it sets the character in which the
 * layers, the device and the closed eyes are looked up.
 */
#include "repair/clinic/CharacterViewer.h"

#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "framework/utility/CommonUtil.h"

namespace Orvane::FixSystem {
namespace {

using Engine::Inactive;
using Engine::SpriteRenderer;

constexpr float kEntranceDelay = 1;
constexpr float kBlinkLength = 0.1f;
constexpr float kBlinkInterval = 6;

/// Gives the name that is now in force: empty for a group without layers.
std::string ShowLayer(Ref<SceneObject> group, const std::optional<std::string>& name) {
    if (!group)
        return {};
    // CharacterInit calls this while the character is still inactive, so inactive layers must
    // count.
    const auto layers = group->GetAllInChildren<SpriteRenderer>(Inactive::Include);
    if (layers.empty())
        return {};
    for (const Ref<SpriteRenderer>& layer : layers)
        layer->SetEnabled(name ? layer->Object().Name() == *name : layer == layers.front());
    return name.value_or(layers.front()->Object().Name());
}

} // namespace

Routine CharacterViewer::CharacterInit(std::string characterName) {
    const auto characterTemplate = Engine::Assets::Load<Engine::Template>("Characters/" + characterName);
    const Ref<SceneObject> character =
        characterTemplate ? characterTemplate->Instantiate(&Object(), [](SceneObject& made) { made.SetActive(false); })
                          : nullptr;
    if (!character)
        co_return;
    if (_curCharacter)
        _curCharacter->Destroy();
    _curCharacter = character;

    // The fields not named here, hasDevice and isShow, fall back to false, so nothing carries over
    // from the character before.
    characterData = {.characterName = std::move(characterName),
                     .faceName = ShowLayer(FaceGroup(), std::nullopt),
                     .poseName = ShowLayer(PoseGroup(), std::nullopt)};
    // Looked up again for each character, since the layer belongs to the one on show.
    const Ref<SceneObject> closedEyes = Part("闭眼");
    _blinkLayer = closedEyes ? closedEyes->Get<SpriteRenderer>() : nullptr;
    CloseEyes(false);
    RemoveLinkDevice();
    SetAlpha(0);

    // After the wait the local reference is tested, because _curCharacter may name a newer
    // character by then.
    co_await Seconds(kEntranceDelay);
    if (!character) // Another has replaced it meanwhile.
        co_return;
    character->SetActive(true);
    characterData.isShow = false;
    UpdateCharacterData();
}

void CharacterViewer::CharacterShow(const std::string& characterName) {
    if (!_curCharacter) {
        Log::Error("Character " + characterName + " not found in loaded characters.");
        return;
    }
    characterData.isShow = true;
    UpdateCharacterData();
    SetAlpha(1);
}

void CharacterViewer::SwitchFace(const std::optional<std::string>& faceName) {
    StopAutoBlink();
    characterData.faceName = ShowLayer(FaceGroup(), faceName);
    UpdateCharacterData();
}

void CharacterViewer::SwitchPose(const std::optional<std::string>& poseName) {
    characterData.poseName = ShowLayer(PoseGroup(), poseName);
    UpdateCharacterData();
}

void CharacterViewer::AutoBlink() {
    StopAutoBlink();
    // The old loop is stopped first, or two would blink side by side.
    _autoBlinkRoutine = StartRoutine(BlinkForever());
}

void CharacterViewer::StopAutoBlink() {
    _autoBlinkRoutine.Stop();
}

void CharacterViewer::Blink() {
    CloseEyes(true);
    Engine::Routines::AfterRealSeconds(*this, kBlinkLength, [this] { CloseEyes(false); });
}

void CharacterViewer::OnDestroy() {
    // Listeners receive an empty record, so that they do not go on showing a character that is
    // gone.
    characterData = {};
    UpdateCharacterData();
}

Ref<SceneObject> CharacterViewer::Part(std::string_view name) const {
    return _curCharacter ? _curCharacter->Find(name) : nullptr;
}

void CharacterViewer::SetAlpha(float alpha) {
    _characterAlpha = alpha;
    // Needs a loaded character, which each caller makes sure of. Hidden layers are included, so
    // that a face switched on later has the right alpha.
    for (const Ref<SpriteRenderer>& layer : _curCharacter->GetAllInChildren<SpriteRenderer>(Inactive::Include))
        Utility::CommonUtil::SetAlpha(*layer, alpha);
}

Routine CharacterViewer::Fade(bool isShown, float duration) {
    if (!_curCharacter)
        co_return;
    co_await Engine::Tweens::To(*this, &CharacterViewer::_characterAlpha, &CharacterViewer::SetAlpha, isShown ? 1 : 0,
                                duration);
    // Recorded only when the fade has ended; until then the record keeps its former isShow.
    characterData.isShow = isShown;
    UpdateCharacterData();
}

Routine CharacterViewer::BlinkForever() {
    while (true) {
        // Waits before it blinks, so the first blink comes six seconds after AutoBlink. The loop
        // has no end of its own and runs until it is stopped.
        co_await Seconds(kBlinkInterval);
        Blink();
    }
}

void CharacterViewer::CloseEyes(bool areClosed) const {
    if (_blinkLayer)
        _blinkLayer->SetEnabled(areClosed);
}

void CharacterViewer::ShowLinkDevice(bool isShown) {
    // The record changes and is emitted even if the character has no device to show.
    characterData.hasDevice = isShown;
    UpdateCharacterData();
    if (const Ref<SceneObject> device = LinkDevice())
        device->SetActive(isShown);
}

} // namespace Orvane::FixSystem
