// The manager of a repair scene. It makes the scene's state machine and registers its save record; when the scene goes,
// it takes the repair registry's entries and the registered cameras with it.
#pragma once

#include "framework/singleton/Singleton.h"
#include "game/RepairRegistry.h"
#include "repair_flow/FixStateMachine.h"

namespace Orvane::FixSystem {

class FixSystemCenter final : public Kit::Singleton<FixSystemCenter> {
public:
    static Framework::IOCContainer& SystemDic() { return FixSystem::SystemDic(); }
    /// That of the newest repair scene, which it outlives so that its last state can be left. None before the first.
    static Ref<FixStateMachine> StateMachine();
    FixState CurState() const { return StateMachine()->CurState(); }

    /// Goes to the cooling machine's camera, and plays the timeline "ToBodyModule".
    static Routine PlayClinicCut();

    void OnSingletonInit() override;
    void OnSingletonDestroy() override;

    FixState defaultState = FixState::Clinic;

    REFLECT(FixSystemCenter, (), defaultState);

private:
    void OnStart() override;

    std::shared_ptr<FixSystemData> _data = std::make_shared<FixSystemData>();
};

} // namespace Orvane::FixSystem
