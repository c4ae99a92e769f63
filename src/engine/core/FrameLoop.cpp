/*
 * Keeps one signal for each phase in a shared service; RunSteps emits them in frame order, so a
 * listener's phase decides when it runs.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"

#include <array>

namespace Engine::FrameLoop {
namespace {

struct Phases {
    // Count serves as the size, so it is no valid argument for On.
    std::array<Signal<>, static_cast<std::size_t>(Phase::Count)> signals;
};

} // namespace

Signal<>& On(Phase phase) {
    return Service<Phases>().signals[static_cast<std::size_t>(phase)];
}

void RunSteps() {
    On(Phase::Pointer).Emit();
    while (Time::TakeFixedStep()) {
        On(Phase::FixedStep).Emit();
        On(Phase::Physics).Emit();
    }
    for (const Phase phase : {Phase::Frame, Phase::Routines, Phase::Tweens, Phase::Animation, Phase::AfterFrame,
                              Phase::Destruction, Phase::Layout})
        On(phase).Emit();
}

} // namespace Engine::FrameLoop
