// Runs the subway: its two views, each a camera with its own speech bubbles, and the arrival at a station.
#pragma once

#include "framework/singleton/Singleton.h"
#include "framework/state_machine/StateMachine.h"

namespace Engine {
class TimelinePlayer;
class VirtualCamera;
} // namespace Engine

namespace Orvane {

class BubbleSlotGroup;

/// The carriage, and its television.
enum class OutSideState : std::uint8_t { Subway, SubwayTV };
REFLECT_ENUM(OutSideState, Subway, SubwayTV);

class SubwayCenter final : public Kit::Singleton<SubwayCenter> {
public:
    /// That of the newest subway scene, which it outlives; null before the first.
    static Framework::StateMachine<OutSideState>* StateMachine();

    /// Lasts as long as the arrival's timeline is.
    Routine ArriveAtStation();

    void OnSingletonInit() override;
    void OnSingletonDestroy() override;

    Ref<BubbleSlotGroup> subwaySlots;
    Ref<BubbleSlotGroup> tvSlots;
    Ref<Engine::VirtualCamera> subwayCam;
    Ref<Engine::VirtualCamera> tvCam;
    Ref<Engine::TimelinePlayer> arriveStation;

private:
    static std::unique_ptr<Framework::IState<OutSideState>> CreateState(OutSideState nextState,
                                                                        const std::string& arg = "");

    REFLECT(SubwayCenter, (), subwaySlots, tvSlots, subwayCam, tvCam, arriveStation);
};

} // namespace Orvane
