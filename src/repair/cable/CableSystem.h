// The plug on its cable, as a child of the board. It ties together its children "Plug", "Cable" (the rope of a carried
// plug), "PhysicCable" (the line from which a resting plug hangs) and "CableReel", pulls the cable up out of reach or
// drops it, and keeps the player's hands off the plug while a dialogue runs.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "framework/events/Subscriptions.h"

#include <string_view>

namespace Orvane {
class PhysicCable;
}

namespace Orvane::FixSystem {

class BodyModule;
class BodyModuleSystem;
class Cable;
class CableReel;
class ISocket;
class Plug;

class CableSystem : public Component {
public:
    /// The dialogue variable that carries `isCableRetracted` across chapters and saves.
    static constexpr std::string_view kCableRetractedKey = "$global.cableRetracted";

    /// Takes the plug out of its socket or the player's hand, closes all flaps and sends the plug home.
    void ResetPlug();
    /// Each does nothing to a cable that is there already, and first finishes the other if that is still under way.
    void DropDownCable();
    void PullUpCable();

    Ref<BodyModule> TryFindClosestModule(Vec3 position) const;

    void Enable_plugInput() { isActive = true; }
    void Disable_plugInput() { isActive = false; }
    bool IsPlugAvailable() const { return isActive && !_isInDialog; }

    Ref<Plug> PlugRef() const { return _plug; }
    Ref<Cable> CableRef() const { return _cable; }
    Ref<PhysicCable> PhysicCableRef() const { return _physicCable; }
    Ref<CableReel> CableReelRef() const { return _reel; }
    /// Where the rope leaves the reel.
    Ref<SceneObject> CableRootPos() const { return _cableRoot; }
    Ref<BodyModuleSystem> GetBodyModuleSystem() const { return _board; }

    bool isActive = true; ///< Whether the plug takes input.
    bool isCableRetracted = true;
    Ref<SceneObject> retractedPos;
    Ref<ISocket> curSocket;
    Ref<BodyModule> curBodyModule; ///< `curSocket`, if that is a module.

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnDialogStart() { _isInDialog = true; }
    void OnDialogEnd() { _isInDialog = false; }

    void TakeRetractedPose();
    void TuckPlugBehindReel();
    void SaveRetracted(bool retracted);
    void RestoreRetracted();

    Ref<Plug> _plug;
    Ref<Cable> _cable;
    Ref<PhysicCable> _physicCable;
    Ref<SceneObject> _cableRoot;
    Ref<CableReel> _reel;
    Ref<BodyModuleSystem> _board;
    Engine::Tween _drop;
    Engine::Tween _pullUp;
    Framework::Subscriptions _subscriptions;
    bool _isInDialog = false;

    REFLECT(CableSystem, (), isActive, isCableRetracted, retractedPos, ResetPlug, DropDownCable, PullUpCable,
            Enable_plugInput, Disable_plugInput);
};

} // namespace Orvane::FixSystem
