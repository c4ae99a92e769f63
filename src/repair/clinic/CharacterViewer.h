// Shows one character at a time, built as its child from the template "Characters/<name>". The template's children are
// "表情" (a layer for each face), "动作" (one for each pose), "换液设备" (the liquid-exchange device) and "闭眼"
// (closed eyes). No command drives it: a scene that uses one starts its routines from a component of its own.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"

#include <optional>
#include <string>

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Orvane::FixSystem {

struct CharacterData {
    std::string characterName;
    std::string faceName;
    std::string poseName;
    bool hasDevice = false;
    bool isShow = false; ///< Faded in.

    bool operator==(const CharacterData&) const = default;

    REFLECT(CharacterData, (), characterName, faceName, poseName, hasDevice, isShow);
};

class CharacterViewer : public Component {
public:
    /// Replaces the character by a transparent one, which is active a second later. A missing template is logged and
    /// changes nothing.
    Routine CharacterInit(std::string characterName);
    Routine CharacterFadeIn(float duration) { return Fade(true, duration); }
    Routine CharacterFadeOut(float duration) { return Fade(false, duration); }
    /// Shows the loaded character at once; the name only serves the error when there is none.
    void CharacterShow(const std::string& characterName);

    // No name means the first layer; a name that no layer has shows none.
    /// Also stops the automatic blink.
    void SwitchFace(const std::optional<std::string>& faceName);
    void SwitchPose(const std::optional<std::string>& poseName);

    void AutoBlink();
    void StopAutoBlink();
    void Blink();

    void AddLinkDevice() { ShowLinkDevice(true); }
    void RemoveLinkDevice() { ShowLinkDevice(false); }

    /// Emits the present record.
    void UpdateCharacterData() { characterChangeEvent.Emit(characterData); }

    Ref<SceneObject> FaceGroup() const { return Part("表情"); }
    Ref<SceneObject> PoseGroup() const { return Part("动作"); }
    Ref<SceneObject> LinkDevice() const { return Part("换液设备"); }

    CharacterData characterData;
    Signal<CharacterData> characterChangeEvent; ///< After each change of the record.

private:
    void OnDestroy() override;

    Ref<SceneObject> Part(std::string_view name) const;
    void SetAlpha(float alpha);
    Routine Fade(bool isShown, float duration);
    Routine BlinkForever();
    void CloseEyes(bool areClosed) const;
    void ShowLinkDevice(bool isShown);

    Ref<SceneObject> _curCharacter;
    float _characterAlpha = 0;
    RoutineHandle _autoBlinkRoutine;
    Ref<Engine::SpriteRenderer> _blinkLayer;

    REFLECT(CharacterViewer, (), characterData, characterChangeEvent, CharacterShow, SwitchFace, SwitchPose, AutoBlink,
            StopAutoBlink, Blink, AddLinkDevice, RemoveLinkDevice, UpdateCharacterData);
};

} // namespace Orvane::FixSystem
