// Hands control from a timeline back to the dialogue: the signal "TimelineDone" starts a node. It sits on the
// timeline player's own object.
#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "framework/Basics.h"

namespace Orvane {

class TimelineSignalReceiver : public Component, public Engine::TimelineReceiver {
public:
    static constexpr std::string_view kDoneSignal = "TimelineDone";

    void OnSignal(Engine::TimelinePlayer& origin, const Engine::TimelineSignal& signal) override;

    std::string nodeToRunOnSignal = "TimelineFinished";

    REFLECT(TimelineSignalReceiver, (), nodeToRunOnSignal);
};

} // namespace Orvane
