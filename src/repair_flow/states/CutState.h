// The three cut states: the head's emotion, memory or logic module in close view, handed to the cutting game. The
// entry ends when the drill's panel has arrived.
#pragma once

#include "repair_flow/states/StateSteps.h"

#include <optional>
#include <string_view>

namespace Orvane::FixSystem {

struct CutStateValues {
    FixState state;
    std::string_view moduleName;
    CameraEnum firstCamera;
    CameraEnum closeCamera;
    float ambience; ///< The ambience's "scene".
    bool resetsPlug;
};

class CutState final : public Framework::IState<FixState> {
public:
    /// EmoCut, MemoryCut or LogicCut.
    explicit CutState(FixState state);

    /// The ambience's "scene" that the state sets once the module is close; none if it is no cut state.
    static std::optional<float> AmbienceOf(FixState state);

    FixState GetState() const override { return _values.state; }
    Routine Enter() override;
    Routine Exit() override;

private:
    const CutStateValues& _values;
};

} // namespace Orvane::FixSystem
