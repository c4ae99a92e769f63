/*
 * Keeps a level's shafts in the scene and in a ShaftGraph, and stands between the gears under the
 * pointer and that graph. Level records become shafts under the box and the tray; BuildGraph makes
 * the graph from them and ties it to the engine's speed. A press lasts from BeginPress to
 * EndPress, or to InterruptPress, which comes before anything that must not find a gear in the
 * hand, such as a new level, a closing cover, a dialogue or a pause. A gear seated that way is
 * reported later, from OnFrame.
 */
#include "minigames/gear/GearSystem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"
#include "game/FixState.h"
#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "game/storage/StorageSystem.h"
#include "minigames/engine/EngineSystem.h"
#include "minigames/gear/Gear.h"
#include "minigames/gear/GearLevelFile.h"
#include "minigames/gear/Shaft.h"
#include "presentation/camera/ViewCameras.h"

namespace Orvane {
namespace {

namespace Tweens = Engine::Tweens;
using Framework::CameraEnum;

constexpr float kCoverSeconds = 1.5f;
constexpr float kPanelSeconds = 1;
constexpr float kOpenLatchAngle = -90;
constexpr const char* kSpeedReached = "$speedReached";

void SetVariable(const std::string& name, bool value) {
    if (const auto storage = StorageSystem::Instance())
        storage->SetValue(name, value);
}

/// They stay until the end of the frame, but must not be found by the next command in it.
void DestroyShafts(const ShaftGraph::Shafts& shafts) {
    for (const Ref<Shaft>& shaft : shafts) {
        shaft->Object().SetActive(false);
        shaft->Object().Destroy();
    }
}

std::vector<ShaftLevelData> SaveShaftsUnder(const SceneObject& parent) {
    std::vector<ShaftLevelData> records;
    for (const Ref<Shaft>& shaft : parent.GetAllInChildren<Shaft>())
        records.push_back(shaft->Save());
    return records;
}

template <class T>
Ref<T> Make(const std::shared_ptr<Engine::Template>& source, SceneObject& parent) {
    if (!source)
        throw std::runtime_error("The gear system lacks a template");
    // Made under its parent from the start, since IsShaftInBox and the searches through children
    // tell box and tray apart by it.
    return source->Instantiate(&parent)->Get<T>();
}

} // namespace

std::filesystem::path GearSystem::DataPath() {
    return GearLevelFile::Folder();
}

void GearSystem::LoadLevel() {
    if (_curDataKey.empty())
        Log::Warning("配置项名称为空");
    else if (const auto data = GearLevelFile::Read(_curDataKey, GearLevelFile::Need::Whole))
        LoadByData(*data);
}

void GearSystem::LoadByData(const GearSystemData& data) {
    // Checked before anything is touched, so that a bad level leaves the current one whole.
    // LoadLevel has had this check from Read, but other callers may bring data of their own.
    if (const auto fault = data.FindFault()) {
        Log::Error("The gear level cannot be played: " + *fault);
        return;
    }
    // The order matters: seating the gear in the hand needs the old shafts, and may note one of
    // them as unreported, so that note is cleared afterwards and before the shafts are destroyed.
    InterruptPress();
    _unreportedShaft = nullptr;
    UnlinkEngineSpeed();
    // Inactive ones too, because CloseGearPanel leaves the panel switched off with its shafts
    // still under it.
    DestroyShafts(Object().GetAllInChildren<Shaft>(Engine::Inactive::Include));
    // A save may have brought back a `true` that this system never wrote, and the new level has yet to earn it.
    if (const auto storage = StorageSystem::Instance())
        _isTargetReached = storage->TryGetValue<bool>(kSpeedReached).value_or(false);

    ShaftGraph::Shafts boxShafts = MakeShafts(*shaftRoot, data.shaftLevelDataArray.value());
    BuildGraph(std::move(boxShafts), MakeShafts(*panel, data.panelShaftArray.value()));
}

void GearSystem::LoadPanelShaft(const std::string& dataKey) {
    const auto data = GearLevelFile::Read(dataKey, GearLevelFile::Need::Panel);
    if (!data)
        return;
    // Only once the new tray has been read, so that a bad key changes nothing, and before the old
    // shafts go, since the gear in the hand may be bound for one of them.
    InterruptPress();
    DestroyShafts(panel->GetAllInChildren<Shaft>());
    ShaftGraph::Shafts shafts = MakeShafts(*panel, data->panelShaftArray.value());
    // Without a graph there is nothing to update: OnStart builds it later from the shafts it finds
    // under the panel.
    if (_shaftGraph)
        _shaftGraph->UpdatePanel(std::move(shafts));
}

void GearSystem::SaveByKey(const std::string& key) const {
    GearLevelFile::Write(key, {SaveShaftsUnder(*shaftRoot), SaveShaftsUnder(*panel)});
}

Routine GearSystem::OpenCover() {
    co_await TurnLatch(kOpenLatchAngle);
    co_await SlideCover(coverUpPos, 0);
    // Set last, so that no gear counts as available while the cover is still moving. CloseCover
    // clears it before its first movement for the same reason.
    isAvailable = true;
}

Routine GearSystem::CloseCover() {
    InterruptPress();
    isAvailable = false;
    co_await SlideCover(coverDownPos, 1);
    co_await TurnLatch(0);
}

Routine GearSystem::OpenGearPanel() {
    panel->SetActive(true);
    co_await SlidePanel(panelOpenPos);
}

Routine GearSystem::CloseGearPanel() {
    InterruptPress();
    co_await SlidePanel(panelClosePos);
    panel->SetActive(false);
}

Routine GearSystem::MoveNeedle(int discIdx) {
    // With three entries, 3 picks needlePosArr[2], while 0, -1 and 4 give the empty position.
    // cmp_less_equal compares the signed number with the unsigned size without converting either.
    const bool isDisc = discIdx > 0 && std::cmp_less_equal(discIdx, needlePosArr.size());
    const Vec3 angles = isDisc ? needlePosArr[static_cast<std::size_t>(discIdx) - 1] : needleEmptyPos;
    needleMoved.Emit();
    co_await Tweens::TurnLocal(needle->Transform(), angles, needleDuration);
}

void GearSystem::PopupGearByShaftName(const std::string& shaftName) {
    InterruptPress();
    // Looks in the box only, and stops at the first shaft of that name, so names there should be
    // unique.
    for (const Ref<Shaft>& shaft : shaftRoot->GetAllInChildren<Shaft>()) {
        if (shaft->Object().Name() == shaftName) {
            shaft->PopupGear();
            return;
        }
    }
    Log::Warning("The gear box has no shaft \"" + shaftName + '"');
}

void GearSystem::CheckGearSystemState() const {
    Log::Info("Check Gear");
    if (!_shaftGraph || !_shaftGraph->AllRunning())
        return;
    // Before the node starts, so that the dialogue can already read the variable.
    if (_shaftGraph->AllNewGear())
        SetVariable("$allNewGear", true);
    DialogController::Instance()->StartDialogNode("AllGearsRunning");
}

void GearSystem::BeginPress(Gear& gear) {
    InterruptPress(); // The last release may never have come, as under the pointer lock.
    _pressedGear = gear;
}

Ref<Shaft> GearSystem::CheckClosestShaft(Vec3 position, float radius) const {
    return _shaftGraph ? _shaftGraph->QuerySnapShaft(position, radius) : nullptr;
}

Ref<Shaft> GearSystem::CheckTakenShaft(Vec3 position, float radius) const {
    return _shaftGraph ? _shaftGraph->QueryTakenShaft(position, radius) : nullptr;
}

bool GearSystem::CheckGearSuitable(const Shaft& shaft, float radius) const {
    return _shaftGraph && _shaftGraph->CheckGearSuitable(shaft, radius);
}

Ref<Shaft> GearSystem::FindCrowdedShaft(const Shaft& shaft, float radius) const {
    return _shaftGraph ? _shaftGraph->FindCrowdedShaft(shaft, radius) : nullptr;
}

bool GearSystem::MeshesWithAny(const Ref<Shaft>& shaft) const {
    return _shaftGraph && _shaftGraph->MeshesWithAny(shaft);
}

void GearSystem::ChangeGraphVertex(int shaftId) const {
    if (_shaftGraph)
        _shaftGraph->ChangeVertex(shaftId);
}

Ref<Gear> GearSystem::MakeGear(SceneObject& shaft) const {
    return Make<Gear>(gearTemplate, shaft);
}

void GearSystem::OnWake() {
    FixSystem::SystemDic().Register<GearSystem>(this);
    Framework::RegisterViewCamera(CameraEnum::Gear, Object(), "Gear Camera");
}

void GearSystem::OnEnable() {
    const auto onDialogStart = [this] {
        // The flag also starts out false, so IsGearActive stays false until a first DialogEnd
        // arrives, even with the cover open.
        _isInteractive = false;
        InterruptPress();
    };
    const auto onStateSwitch = [this](FixSystem::FixState /*next*/) {
        InterruptPress();
        // After InterruptPress, which may just have set it: a gear seated by the switch of state
        // is not reported.
        _unreportedShaft = nullptr;
    };
    auto& bus = Framework::EnumEventSystem::Global();
    _evtUnRegisters = {
        bus.Register(InteractionEventEnum::DialogEnd, this, [this] { _isInteractive = true; }),
        bus.Register(InteractionEventEnum::DialogStart, this, onDialogStart),
        bus.Register(GameLoopEnum::PauseGame, this, &GearSystem::InterruptPress),
        bus.Register(EventEnum::FixStateSwitch, this, onStateSwitch),
    };
}

void GearSystem::OnStart() {
    // A level loaded before the start has already built its graph; otherwise the shafts placed in
    // the scene are used.
    if (!_shaftGraph)
        BuildGraph(shaftRoot->GetAllInChildren<Shaft>(), panel->GetAllInChildren<Shaft>());
}

void GearSystem::OnFrame() {
    // Waits until the cover is open, no dialogue runs, no gear is pressed and time moves. The
    // exchange empties the field before the report, so one interrupted press is reported once,
    // whatever the report sets off.
    if (_unreportedShaft && IsGearActive() && !_pressedGear && Time::Scale() > 0)
        std::exchange(_unreportedShaft, nullptr)->ReportGear();
}

void GearSystem::OnDisable() {
    Framework::UnRegisterAll(_evtUnRegisters);
}

void GearSystem::OnDestroy() {
    Framework::UnRegisterViewCamera(CameraEnum::Gear);
}

Ref<Shaft> GearSystem::MakeShaft(SceneObject& parent) const {
    return Make<Shaft>(shaftTemplate, parent);
}

ShaftGraph::Shafts GearSystem::MakeShafts(SceneObject& parent, const std::vector<ShaftLevelData>& records) const {
    ShaftGraph::Shafts shafts;
    for (const ShaftLevelData& record : records)
        shafts.emplace_back(MakeShaft(parent))->Load(record);
    return shafts;
}

void GearSystem::BuildGraph(ShaftGraph::Shafts boxShafts, ShaftGraph::Shafts panelShafts) {
    _shaftGraph = std::make_unique<ShaftGraph>(std::move(boxShafts), std::move(panelShafts));
    LinkEngineSpeed();
}

void GearSystem::LinkEngineSpeed() {
    _shaftGraph->StartRotate(initSpeed);
    // Without an engine in the scene, the train is left at initSpeed.
    if (const auto engine = FixSystem::SystemDic().Get<EngineSystem>())
        _engineLink = engine->updateSpeedEvent.Connect(*_shaftGraph, &ShaftGraph::Accelerate);
}

void GearSystem::UnlinkEngineSpeed() {
    if (_shaftGraph)
        _shaftGraph->StartRotate(initSpeed);
    // The link calls into the present graph, so LoadByData cuts it before BuildGraph puts another
    // in its place.
    _engineLink.Disconnect();
}

void GearSystem::SetTargetReached(bool isReached) {
    // Stores only a change: a second true in a row writes nothing. This relies on the field
    // matching the stored value, which is why LoadByData reads it back.
    if (std::exchange(_isTargetReached, isReached) != isReached)
        SetVariable(kSpeedReached, isReached);
}

/// No node may start now, so the story is told later, in OnFrame.
void GearSystem::InterruptPress() {
    // Emptied first, so that a call nested in the signals sent below finds no press.
    const Ref<Gear> gear = std::exchange(_pressedGear, nullptr);
    // A constant gear is pressed without leaving its shaft; then forgetting the press is enough.
    if (!gear || gear->IsOnShaft())
        return;
    gear->MoveToTarget();
    gear->targetShaft->SeatGear(*gear);
    _unreportedShaft = gear->targetShaft;
}

Engine::Tween GearSystem::TurnLatch(float degrees) {
    latchMoved.Emit();
    return Tweens::TurnLocal(coverStick->Transform(), {0, 0, degrees}, kCoverSeconds);
}

Engine::Tween GearSystem::SlideCover(Vec3 position, float alpha) {
    coverMoved.Emit();
    // Joined, the slide and the fade run side by side for the same 1.5 seconds, so the cover is
    // fully faded just as it arrives.
    return Tweens::Sequence(*cover)
        .Join(Tweens::MoveLocal(cover->Transform(), position, kCoverSeconds))
        .Join(Tweens::Fade(*cover, alpha, kCoverSeconds));
}

Engine::Tween GearSystem::SlidePanel(Vec3 position) {
    panelMoved.Emit();
    return Tweens::MoveLocal(panel->Transform(), position, kPanelSeconds);
}

} // namespace Orvane
