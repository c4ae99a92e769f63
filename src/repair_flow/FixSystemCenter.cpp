#include "repair_flow/FixSystemCenter.h"

#include "framework/timeline/TimelineManager.h"
#include "game/loop/GameManager.h"
#include "game/storage/StorageSystem.h"
#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {
namespace {

struct CurrentMachine {
    std::unique_ptr<FixStateMachine> machine;
};

} // namespace

Ref<FixStateMachine> FixSystemCenter::StateMachine() {
    return Service<CurrentMachine>().machine.get();
}

void FixSystemCenter::OnSingletonInit() {
    Service<CurrentMachine>().machine = std::make_unique<FixStateMachine>(_data);
    StartRoutine(StateMachine()->Init(defaultState));
}

// Filed once the rest of the scene has woken and filed its own records. The store restores the records of one turn in
// the order they were filed, and the board shares this record's turn: so a continued game takes away the modules that
// were cut out before the saved state is entered, and a cut state never starts on a module that is about to go.
void FixSystemCenter::OnStart() {
    StorageSystem::Instance()->RegisterData(_data);
}

void FixSystemCenter::OnSingletonDestroy() {
    if (const auto storage = StorageSystem::Instance())
        storage->UnregisterData<FixSystemData>();
    if (const auto cameras = Framework::CameraKit::Instance())
        cameras->RemoveAllCam();
    if (const auto game = GameManager::Instance())
        game->StartRoutine(StateMachine()->QuitState());
    SystemDic().Clear();
}

Routine FixSystemCenter::PlayClinicCut() {
    co_await StateSteps::Camera(CameraEnum::CoolingMachine);
    if (const Ref<TimelineManager> timelines = TimelineManager::Instance())
        co_await timelines->PlayTimeline("ToBodyModule");
    else
        Log::Error("There is no TimelineManager to play \"ToBodyModule\"");
}

} // namespace Orvane::FixSystem
