/*
 * Prints no tapes and then two from dialogue, checking that the script waits for the printing and
 * that panel, machine and tape are back at rest afterwards.
 */
#include "repair/printer/PunchTapeSystem.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "repair/BenchTest.h"

namespace Orvane {
namespace {

using PunchTapeSystemTest = Testing::BenchTest;

TEST_F(PunchTapeSystemTest, HoldsTheDialogueForEachTapeAndPutsEverythingBack) {
    GoToBench("Head", "node 0\n    do PrintPunchTapes 0\nnode 2\n    do PrintPunchTapes 2\n");
    const PunchTapeSystem& printer = *FixSystem::SystemDic().Get<PunchTapeSystem>();
    // Taken before any printing, as the place the tape must return to.
    const Vec2 tapeRest = printer.punchTape->AnchoredPosition();

    for (const int count : {0, 2}) {
        const double start = Time::Now();
        ASSERT_TRUE(ReadNode(std::to_string(count)));
        // Each tape adds 2.7 s to a fixed second, so two tapes take 2 * 2.7 + 1 = 6.4 s.
        EXPECT_NEAR(Time::Now() - start, 2.7 * count + 1, 0.25);
        EXPECT_FALSE(printer.blackPanel->IsActive());
        EXPECT_FLOAT_EQ(printer.punchTapeMachine->AnchoredX(), -1428.186f);
        EXPECT_EQ(printer.punchTape->AnchoredPosition(), tapeRest);
        EXPECT_EQ(printer.punchTape->Object().Get<Engine::Image>()->color.a, 1);
    }
}

} // namespace
} // namespace Orvane
