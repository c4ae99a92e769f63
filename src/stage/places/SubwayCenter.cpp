/*
 * Drives the subway's two views with a state machine. Entering a state switches to its camera,
 * waits for that, and then loads the bubbles of the view. The machine is kept in a service and not
 * in the SubwayCenter, so it stays when the scene goes, until the next SubwayCenter replaces it.
 */
#include "stage/places/SubwayCenter.h"

#include "engine/animation/TimelinePlayer.h"
#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/camera/ViewCameras.h"

namespace Orvane {
namespace {

using Framework::CameraEnum;
using Framework::CameraKit;
using ViewState = Framework::IState<OutSideState>;

struct NewestSubway {
    std::unique_ptr<Framework::StateMachine<OutSideState>> machine;
};

/// Slots become screen points when they are collected, so the camera has to arrive first.
Routine EnterView(CameraEnum camera, Ref<BubbleSlotGroup> slots) {
    co_await CameraKit::Instance()->SwitchCamera(camera);
    // Checked only after the wait, because the slots may be unset, or may have gone while the
    // camera was moving.
    if (slots)
        BubbleGroup::Instance()->LoadBubbles(slots->CollectData());
}

struct SubwayState final : ViewState {
    OutSideState GetState() const override { return OutSideState::Subway; }
    Routine Enter() override { return EnterView(CameraEnum::Subway, SubwayCenter::Instance()->subwaySlots); }
};

struct SubwayTVState final : ViewState {
    OutSideState GetState() const override { return OutSideState::SubwayTV; }
    Routine Enter() override { return EnterView(CameraEnum::SubwayTV, SubwayCenter::Instance()->tvSlots); }
};

} // namespace

Framework::StateMachine<OutSideState>* SubwayCenter::StateMachine() {
    return Service<NewestSubway>().machine.get();
}

void SubwayCenter::OnSingletonInit() {
    // Both cameras are registered before the machine starts, since its first state, Subway, asks
    // for its camera on entering.
    CameraKit::Instance()->RegisterCamera(CameraEnum::Subway, subwayCam);
    CameraKit::Instance()->RegisterCamera(CameraEnum::SubwayTV, tvCam);
    // The assignment also destroys the machine of an earlier subway scene, so a pointer from
    // StateMachine must not be kept across scenes.
    Service<NewestSubway>().machine = std::make_unique<Framework::StateMachine<OutSideState>>(&CreateState);
    StartRoutine(StateMachine()->Init(OutSideState::Subway));
}

void SubwayCenter::OnSingletonDestroy() {
    Framework::UnRegisterViewCamera(CameraEnum::SubwayTV);
    Framework::UnRegisterViewCamera(CameraEnum::Subway);
}

Routine SubwayCenter::ArriveAtStation() {
    arriveStation->Play();
    // Waits out the timeline's length instead of watching the player, so stopping the timeline
    // early does not shorten the wait.
    co_await Seconds(arriveStation->Duration());
}

std::unique_ptr<ViewState> SubwayCenter::CreateState(OutSideState nextState, const std::string& arg) {
    std::unique_ptr<ViewState> state;
    if (nextState == OutSideState::Subway)
        state = std::make_unique<SubwayState>();
    else if (nextState == OutSideState::SubwayTV)
        state = std::make_unique<SubwayTVState>();
    else
        throw std::out_of_range("nextState");
    state->SetArgs(arg);
    return state;
}

} // namespace Orvane
