/*
 * Drives a state machine whose states take several frames to enter and leave, and records each
 * step in a text. Start runs a switch as a routine, and Settle lets the frames pass and hands over
 * the text collected so far. The tests check the order of steps within one switch and between
 * switches that overlap.
 */
#include "framework/state_machine/StateMachine.h"

#include "framework/Basics.h"
#include "support/EngineTest.h"

namespace Orvane::Framework {
namespace {

// The values are letters, so that a room can be added to the trace by a cast.
enum class Room : char { Hall = 'H', Shop = 'S', Yard = 'Y', Broken = 'B' };

/// Takes two frames to enter and one to leave.
struct RoomState final : IState<Room> {
    RoomState(Room room, std::string& trace) : room(room), trace(trace) {}

    Room GetState() const override { return room; }
    void SetArgs(const std::string& text) override { args = text; }
    Routine Enter() override {
        trace += std::string(" enter") + static_cast<char>(room) + args;
        co_await NextFrame();
        // Fails after the first frame, so the entry has begun but " in" is never written.
        if (room == Room::Broken)
            throw std::runtime_error("the door is stuck");
        co_await NextFrame();
        trace += " in";
    }
    Routine Exit() override {
        trace += std::string(" exit") + static_cast<char>(room);
        co_await NextFrame();
    }

    Room room;
    std::string& trace;
    std::string args;
};

class StateMachineTest : public Testing::EngineTest {
protected:
    RoutineHandle Start(Routine routine) const { return Engine::Routines::Start(owner, std::move(routine)); }
    // Returns the trace and empties it for the next step. Three switches in a row wait 2 + 1 + 2 +
    // 1 + 2 = 8 frames, so 20 are enough.
    std::string Settle() {
        RunFrames(20);
        return std::exchange(trace, "");
    }

    Engine::Tracked owner;
    std::string trace;
    // Declared last and so destroyed first, while the trace that its states refer to still exists.
    StateMachine<Room> machine{[this](Room room, const std::string& args) {
        auto state = std::make_unique<RoomState>(room, trace);
        state->SetArgs(args);
        return state;
    }};
};

TEST_F(StateMachineTest, ASwitchLeavesThenTellsThenEnters) {
    // Records whether the new state is already current when the signal comes.
    machine.OnStateSwitch().Connect(owner,
                                    [&](Room room) { trace += machine.CurState() == room ? " told" : " early"; });
    Start(machine.Init(Room::Hall));
    EXPECT_EQ(machine.CurState(), std::nullopt);
    EXPECT_EQ(Settle(), " told enterH in");

    // A switch to the current state ends at once. No exit or entry follows, even though the
    // argument is new.
    EXPECT_FALSE(Start(machine.SwitchState(Room::Hall, "again")).IsRunning());
    Start(machine.SwitchState(Room::Shop, "1"));
    // The old state stays current while its exit is still running.
    EXPECT_EQ(machine.CurState(), Room::Hall);
    EXPECT_EQ(Settle(), " exitH told enterS1 in");

    Start(machine.QuitState());
    EXPECT_EQ(Settle(), " exitS");
    EXPECT_EQ(machine.CurState(), std::nullopt);
}

TEST_F(StateMachineTest, OverlappingSwitchesTakeTurns) {
    // The first switch finds no state to leave, so it starts with an entry.
    for (const Room room : {Room::Hall, Room::Shop, Room::Yard})
        Start(machine.SwitchState(room, ""));
    EXPECT_EQ(Settle(), " enterH in exitH enterS in exitS enterY in");
}

TEST_F(StateMachineTest, ASwitchThatIsStoppedOrThrowsGivesUpItsTurn) {
    const RoutineHandle running = Start(machine.Init(Room::Hall));
    const RoutineHandle waiting = Start(machine.SwitchState(Room::Shop, ""));
    Start(machine.SwitchState(Room::Broken, ""));
    Start(machine.SwitchState(Room::Yard, ""));
    RunFrames();
    // Stopped before the running one, so it is gone when the turn becomes free and Shop never
    // appears.
    waiting.Stop();
    running.Stop();
    // Hall was stopped while entering and Broken failed while entering, yet both are current by
    // then and are left properly.
    EXPECT_EQ(Settle(), " enterH exitH enterB exitB enterY in");
    EXPECT_EQ(log.Take("the door is stuck"), 1);
}

} // namespace
} // namespace Orvane::Framework
