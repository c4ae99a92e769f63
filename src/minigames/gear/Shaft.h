// A peg of the gear box or of the tray. The gear on it is its child, and goes when it goes.
#pragma once

#include "minigames/gear/GearSystemData.h"

namespace Orvane {

class Gear;
class GearSystem;

class Shaft : public Component {
public:
    Shaft();

    /// Both carry a gear, and the two overlap.
    static bool IsShaftConnected(const Ref<Shaft>& a, const Ref<Shaft>& b);
    /// From that point to the shaft, or to the rim of its gear.
    static float CalcShaftAvailableDis(Vec3 sourcePos, const Shaft& shaft);
    static float CalcAngularVelocityRatio(const Shaft& a, const Shaft& b) { return a.GearRadius() / b.GearRadius(); }

    /// Makes no gear yet: that is InitShaft.
    void Load(const ShaftLevelData& data);
    /// How the shaft started, whatever the player has moved since.
    ShaftLevelData Save() const;

    void InitShaft();
    Ref<Gear> InitGear(float radius, std::shared_ptr<Engine::Sprite> sprite, bool isBroken, bool isDisc);

    /// SeatGear, then ReportGear.
    void PlugInGear(Gear& gear);
    /// Takes the gear and lets the train answer, but tells the story nothing.
    void SeatGear(Gear& gear);
    /// Tells the story about the gear that has just come, if this shaft is in the box.
    void ReportGear();
    void OnGearPlugIn() const;
    /// Leaves the gear standing still where it is, at the top of the scene.
    void PlugOutGear();
    void PopupGear();

    void UpdateSpeedAnima() const;
    void UpdateSpeedScale(float scale);
    /// A target shaft tells the system whether it is fast enough.
    void CheckGameState() const;
    void ChangeRotateState() const;

    int InstanceId() const { return _instanceId; }
    bool HasChildGear() const { return static_cast<bool>(childGear); }
    bool IsBroken() const;
    bool IsDisc() const;
    float GearRadius() const;
    static Ref<GearSystem> GetGearSystem();

    int id = 0;
    ShaftType shaftType = ShaftType::Driver;
    // The starting gear.
    bool hasGear = false;
    std::string gearProp;
    bool isInitGearBroken = false;
    bool isInitGearDisc = false;
    float initRadius = 0;
    std::shared_ptr<Engine::Sprite> initSprite;

    int discIdx = 0; ///< What the story is told when a disc is put here.
    Ref<Gear> childGear;
    float targetSpeed = 0;
    float speed = 0;

private:
    void OnDestroy() override;

    int _instanceId;
    float _speedScale = 1;

    REFLECT(Shaft, (), id, shaftType, hasGear, gearProp, isInitGearBroken, isInitGearDisc, initRadius, initSprite,
            discIdx, targetSpeed);
};

} // namespace Orvane
