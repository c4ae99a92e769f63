/*
 * Plays the three cutting states with one class; what sets them apart is a row of kCutStates,
 * chosen in the constructor. Enter shows the head group, readies the module's look, moves from the
 * first camera to the close one behind a short fade, and starts the cutting. Exit goes back to the
 * first camera behind the same fade.
 */
#include "repair_flow/states/CutState.h"

#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "repair/board/BodyModule.h"
#include "repair/cutting/CuttingManager.h"

#include <algorithm>
#include <array>

namespace Orvane::FixSystem {

using namespace StateSteps;

namespace {

// ValuesOf and AmbienceOf search by state, so the order of the rows is free, but each state may
// stand here only once: the first match wins.
constexpr std::array<CutStateValues, 3> kCutStates{{
    {FixState::EmoCut, "Emo", CameraEnum::CutEmo, CameraEnum::CutEmoDeep, 14, true},
    {FixState::MemoryCut, "Memory", CameraEnum::CutMemory, CameraEnum::CutMemoryDeep, 12, true},
    {FixState::LogicCut, "Logic", CameraEnum::CutLogic, CameraEnum::CutLogicDeep, 13, false},
}};

constexpr float kFade = 0.1f;
constexpr int kCutPictureOrder = 100;
// One above the picture, to keep the text in front of it.
constexpr int kCutTextOrder = 101;

// The state must be in the table, as the result of the search is used unchecked. NewState keeps to
// this by making a CutState for the three cuts alone.
const CutStateValues& ValuesOf(FixState state) {
    return *std::ranges::find(kCutStates, state, &CutStateValues::state);
}

/// A module may have no cut picture or no cut text; what it lacks keeps no look.
void ShowForCutting(const BodyModule& module) {
    if (const auto picture = module.GetCutSpriteRenderer()) {
        picture->sortingOrder = kCutPictureOrder;
        picture->color = Color::White();
    }
    if (const auto text = module.GetCutTextSpriteRenderer())
        text->sortingOrder = kCutTextOrder;
}

} // namespace

CutState::CutState(FixState state) : _values(ValuesOf(state)) {}

// Takes any state, unlike ValuesOf: EmoCut gives 14, and a state that is no cut, such as Clinic,
// gives nothing.
std::optional<float> CutState::AmbienceOf(FixState state) {
    const auto* values = std::ranges::find(kCutStates, state, &CutStateValues::state);
    return values == kCutStates.end() ? std::nullopt : std::optional(values->ambience);
}

Routine CutState::Enter() {
    const Ref<BodyModuleSystem> board = SystemDic().Get<BodyModuleSystem>();
    const Ref<CuttingManager> cutting = SystemDic().Get<CuttingManager>();
    co_await BoardView(ModuleState::Head);
    if (cutting)
        LoadBubbles(cutting->bubbleSlotGroup);
    if (_values.resetsPlug)
        ResetPlug();
    Ref<BodyModule> module;
    if (board)
        module = board->FindBodyModuleByName(_values.moduleName);
    // Without the module only its look is skipped; the cameras, the fade and the ambience go on as
    // usual.
    if (module)
        ShowForCutting(*module);
    co_await Camera(_values.firstCamera);
    // The cover hides the jump between the cameras, and the ambience changes while nothing can be
    // seen.
    co_await Cover(kFade);
    if (const auto audio = Kit::AudioManager::Instance())
        audio->SetGlobalParam(Kit::AudioManager::kAmbStateName, _values.ambience);
    co_await Camera(_values.closeCamera);
    co_await Uncover(kFade);
    if (cutting)
        co_await cutting->StartCutting(module);
}

Routine CutState::Exit() {
    co_await Cover(kFade);
    // Cleared under the cover, so that the line doesn't vanish in plain view. The manager is
    // looked up again, as Enter keeps no reference to it.
    if (const auto cutting = SystemDic().Get<CuttingManager>())
        cutting->ClearCutLine();
    co_await Camera(_values.firstCamera);
    co_await Uncover(kFade);
}

} // namespace Orvane::FixSystem
