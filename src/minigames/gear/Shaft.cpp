/*
 * Keeps a shaft, the gear on it and the rest of the train in step. Load copies the level's data
 * into fields, and InitShaft later makes the starting gear from them. Seating or unplugging a gear
 * changes childGear first and then reports the shaft's instance id to the GearSystem. ShaftGraph
 * writes the speed field and calls ChangeRotateState, which passes the speed on to the gear and
 * lets a target shaft report whether it is fast enough.
 */
#include "minigames/gear/Shaft.h"

#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "game/storage/StorageSystem.h"
#include "minigames/gear/Gear.h"
#include "minigames/gear/GearSystem.h"

namespace Orvane {
namespace {

struct ShaftCount {
    int made = 0;
};

} // namespace

// The count goes up before it is read, so from a fresh count the first shaft gets 1.
Shaft::Shaft() : _instanceId(++Service<ShaftCount>().made) {}

// Touching is not enough: gears of radius 1 and 1.5 connect at a distance of 2.4 but not at
// exactly 2.5.
bool Shaft::IsShaftConnected(const Ref<Shaft>& a, const Ref<Shaft>& b) {
    return a && b && a->HasChildGear() && b->HasChildGear() &&
           glm::distance(a->Transform().Position(), b->Transform().Position()) < a->GearRadius() + b->GearRadius();
}

float Shaft::CalcShaftAvailableDis(Vec3 sourcePos, const Shaft& shaft) {
    return glm::distance(sourcePos, shaft.Transform().Position()) - shaft.GearRadius();
}

void Shaft::Load(const ShaftLevelData& data) {
    Object().SetName(data.shaftName.value_or(""));
    Transform().SetLocalPosition(data.ShaftPos());
    initSprite = data.GearPic();
    shaftType = data.shaftType;
    hasGear = data.hasChildGear;
    gearProp = data.gearProp.value_or("");
    isInitGearBroken = data.isGearBroken;
    isInitGearDisc = data.isDisc;
    discIdx = data.discIdx;
    targetSpeed = data.targetSpeed;
    initRadius = data.radius;
}

// Writes the starting fields, not childGear, but takes the name and local position as they are
// now. An empty gearProp becomes none, which Load turns back into an empty string.
ShaftLevelData Shaft::Save() const {
    ShaftLevelData data{.shaftName = Object().Name(),
                        .shaftType = shaftType,
                        .targetSpeed = targetSpeed,
                        .hasChildGear = hasGear,
                        .radius = initRadius,
                        .gearProp = gearProp.empty() ? std::nullopt : std::optional(gearProp),
                        .isGearBroken = isInitGearBroken,
                        .isDisc = isInitGearDisc,
                        .discIdx = discIdx};
    data.SetShaftPos(Transform().LocalPosition());
    data.SetGearPic(initSprite);
    return data;
}

void Shaft::InitShaft() {
    if (!hasGear)
        return;
    // The graph is not told here: its constructor calls this for the box's shafts before it builds
    // the edge table.
    childGear = InitGear(initRadius, initSprite, isInitGearBroken, isInitGearDisc);
    UpdateSpeedAnima();
}

Ref<Gear> Shaft::InitGear(float radius, std::shared_ptr<Engine::Sprite> sprite, bool isBroken, bool isDisc) {
    const Ref<Gear> gear = GetGearSystem()->MakeGear(Object());
    gear->radius = radius;
    gear->gearSprite = std::move(sprite);
    gear->gearProp = gearProp;
    gear->isBroken = isBroken;
    gear->isDisc = isDisc;
    gear->targetShaft = this;
    gear->isConstant = shaftType != ShaftType::Pluggable;
    return gear;
}

void Shaft::PlugInGear(Gear& gear) {
    SeatGear(gear);
    ReportGear();
}

void Shaft::SeatGear(Gear& gear) {
    // childGear must be set before the graph hears of it, because the edges are worked out from
    // GearRadius, which is 0 on a bare shaft.
    childGear = gear;
    gear.Object().SetParent(&Object());
    GetGearSystem()->ChangeGraphVertex(_instanceId);
}

void Shaft::ReportGear() {
    const Ref<GearSystem> system = GetGearSystem();
    if (!childGear || !system->IsShaftInBox(Transform()))
        return;
    OnGearPlugIn();
    system->CheckGearSystemState();
}

// Needs a gear on the shaft, since gearProp is read from childGear without a test; ReportGear
// returns early when there is none. For a gear that is no disc, $discIdx keeps its earlier value.
void Shaft::OnGearPlugIn() const {
    if (IsBroken())
        DialogController::Instance()->StartDialogNode("破损齿轮插入");
    if (const auto storage = StorageSystem::Instance()) {
        if (IsDisc())
            storage->SetValue("$discIdx", static_cast<float>(discIdx));
        storage->SetValue("$curGearProp", childGear->gearProp);
    }
}

void Shaft::PlugOutGear() {
    // Emptying childGear first makes the shaft count as bare when the graph measures its edges
    // again. The gear is then stopped through the local reference, as the shaft no longer leads to
    // it.
    const Ref<Gear> gear = std::exchange(childGear, nullptr);
    if (!gear)
        return;
    gear->UpdateRotation(0, _speedScale);
    gear->Object().SetParent(nullptr);
    GetGearSystem()->ChangeGraphVertex(_instanceId);
}

void Shaft::PopupGear() {
    // The reference is kept here because PlugOutGear clears childGear before Popup is called.
    if (const Ref<Gear> gear = childGear) {
        PlugOutGear();
        gear->Popup();
    }
}

void Shaft::UpdateSpeedAnima() const {
    if (childGear)
        childGear->UpdateRotation(speed, _speedScale);
}

void Shaft::UpdateSpeedScale(float scale) {
    _speedScale = scale;
    if (childGear) {
        childGear->UpdateSpeedScale(scale);
        CheckGameState();
    }
}

void Shaft::CheckGameState() const {
    // The registry is emptied a little before its scene goes.
    const Ref<GearSystem> system = shaftType == ShaftType::Target ? GetGearSystem() : nullptr;
    if (!system)
        return;
    // The sign is dropped because meshed gears turn opposite ways: a speed of -2 at scale 1.5
    // counts as 3 and meets a target of 3.
    if (targetSpeed <= std::abs(speed * _speedScale))
        system->ReachTargetSpeed();
    else
        system->ResetTargetState();
}

void Shaft::ChangeRotateState() const {
    UpdateSpeedAnima();
    CheckGameState();
}

bool Shaft::IsBroken() const {
    return childGear && childGear->isBroken;
}

bool Shaft::IsDisc() const {
    return childGear && childGear->isDisc;
}

float Shaft::GearRadius() const {
    return childGear ? childGear->radius : 0;
}

Ref<GearSystem> Shaft::GetGearSystem() {
    return FixSystem::SystemDic().Get<GearSystem>();
}

void Shaft::OnDestroy() {
    Object().Destroy(); // For when only the component was removed; the gear and its tweens go with the object.
}

} // namespace Orvane
