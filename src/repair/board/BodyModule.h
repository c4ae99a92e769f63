// One part of the opened patient: a picture with a socket behind two flaps. Plugging in starts its dialogue node.
// It stands in one of the board's two groups, and has the children "Socket" (with "Left" and "Right"), "Module Pic"
// and, if it can be cut out, "Cut Pic" (with "Cut Text").
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "repair/board/ISocket.h"

#include <string>

namespace Orvane::FixSystem {

class BodyModuleSystem;

struct BodyModuleData {
    static constexpr std::string_view kPlugInNodeTemplate = "{0}PlugIn";

    std::string PlugInNodeName() const;

    std::string moduleName; ///< As the dialogue knows it.

    REFLECT(BodyModuleData, (), moduleName);
};

class BodyModule : public Component, public ISocket {
public:
    static constexpr std::string_view kSocketObjName = "Socket";
    static constexpr std::string_view kPictureObjName = "Module Pic";

    Vec3 GetSocketPos() const override;
    bool IsAvailable() const override { return available; }
    void SetSocketAvailable(bool isAvailable) { available = isAvailable; }
    /// Finds its parts, when it wakes.
    virtual void InitReference();
    /// Starts the module's node, or the one for an overheated patient.
    void PlugIn() override;
    void PlugOut() override {}

    void OpenPlugSlot() { MoveFlaps(true); }
    void ClosePlugSlot() { MoveFlaps(false); }

    /// Never replaces the alarm.
    void Highlight(bool on);
    /// Replaces a highlight, which does not come back afterwards.
    void Alarm(bool on);

    /// The module was cut out: it leaves the board for good.
    void OnCuttingDown();
    Ref<Engine::SpriteRenderer> GetCutSpriteRenderer() const { return _cutPicture; }
    Ref<Engine::SpriteRenderer> GetCutTextSpriteRenderer() const { return _cutText; }
    void SetCutTextVisible(bool visible);
    /// `progress` runs from 0 to 1; from the threshold on, the cut text flickers.
    void UpdateCutProgress(float progress);
    void StartCutTextFlicker();
    void StopCutTextFlicker();

    Ref<Engine::SpriteRenderer> targetSpriteRenderer; ///< None: that of "Module Pic".
    Ref<SceneObject> beacon;                          ///< Optional; active while the picture is highlighted.
    float cutTextFlickerThreshold = 0.4f;
    float cutTextFlickerInterval = 0.1f; ///< Seconds, on average.
    BodyModuleData data;
    bool available = true;

private:
    void OnWake() override { InitReference(); }

    void MoveFlaps(bool open);
    void ShowMaterial(const std::shared_ptr<Engine::Material>& material) const;
    Routine FlickerCutText();

    Ref<SceneObject> _socket;
    Ref<SceneObject> _leftFlap;
    Ref<SceneObject> _rightFlap;
    Engine::Tween _flapTween;
    bool _flapsAreOpen = false;
    Ref<BodyModuleSystem> _board;
    std::shared_ptr<Engine::Material> _highlightMaterial;
    std::shared_ptr<Engine::Material> _alarmMaterial;
    std::shared_ptr<Engine::Material> _plainMaterial;
    Ref<Engine::SpriteRenderer> _cutPicture;
    Ref<Engine::SpriteRenderer> _cutText;
    RoutineHandle _flicker;

    REFLECT(BodyModule, (), targetSpriteRenderer, beacon, cutTextFlickerThreshold, cutTextFlickerInterval, data,
            available);
};

} // namespace Orvane::FixSystem
