// The heat view: a panel whose shader paints the patient's temperature, and a cooler that the player starts from it.
// A child of the board, which shows and hides it, and hears from it when the patient is cool again.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
}

namespace Orvane {

namespace FixSystem {
class BodyModuleSystem;
}
class DraggableUI;

class HeatMapController : public Component {
public:
    void ShowHeatMap();
    void HideHeatMap();

    /// From 0, which is well, to 2, which is too hot to cool.
    float Tempture() const { return _tempture; }
    void SetTempture(float tempture);
    void SetTemptureDirect(float tempture) { SetTempture(tempture); }
    void SetTemptureSmooth(float target, float duration);

    /// Once for each showing; ends in the dialogue node for success or for failure.
    void StartCooling();

    std::shared_ptr<Engine::Material> heatMaterial;
    /// Seven, whose sprites give their sizes: the UF, five modules, the back.
    std::vector<Ref<Engine::SpriteRenderer>> pos;
    Ref<Engine::Button> coolingButton;
    Ref<DraggableUI> panel;
    Ref<SceneObject> imageToMove;   ///< The cooler.
    Ref<SceneObject> imageToRotate; ///< Its fan.
    Vec3 inPos{0};
    Vec3 outPos{0};

private:
    /// How hot the shader paints each kind of point.
    struct Glow {
        float uf = 1;
        float back = 1;
        float modules = 1;
    };

    void OnStart() override;

    void SetDataToMaterial();
    void UpdateGlow();
    Engine::Tween SlidePanel(Vec3 end);
    Routine Cool();
    void StartCooler();
    /// Too hot to cool: a knock and a shudder of the cooler.
    void BalkCooler();
    void StopCooler();

    Ref<FixSystem::BodyModuleSystem> _board;
    Vec3 _coolerRest{0};
    Engine::Tween _slide;
    Engine::Tween _spin;
    Glow _glow;
    float _tempture = 1;

    REFLECT(HeatMapController, (), heatMaterial, pos, coolingButton, panel, imageToMove, imageToRotate, inPos, outPos,
            StartCooling);
};

} // namespace Orvane
