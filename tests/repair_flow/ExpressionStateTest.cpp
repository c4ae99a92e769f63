#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "minigames/expression/ExpressionManager.h"
#include "presentation/camera/CameraKit.h"
#include "repair/board/BodyModuleSystem.h"
#include "support/game/GameTest.h"

namespace Orvane::FixSystem {
namespace {

using Framework::CameraEnum;
using testing::ElementsAre;

class ExpressionStateTest : public Testing::GameTest {
protected:
    ExpressionStateTest() {
        content.Write("Scenes/ExpressionRoom.scene.json", R"({"objects": [
            {"name": "Room", "template": "Repair/Room"},
            {"name": "Expression View", "template": "Repair/Expression/View", "position": [140, 0]}]})");
        UseBareTitle();
        Play("ExpressionRoom", R"(
node Start
    do switch_fix_system_to Clinic
node Expression
    do switch_fix_system_to Expression
node Board
    do switch_fix_system_to BodyModule Body
)");
        EXPECT_TRUE(ReadToEnd());
    }

    /// The cameras that are current, one after another, while the node runs, and whether the view was open then.
    std::vector<std::pair<CameraEnum, bool>> CamerasDuring(const std::string& node) {
        std::vector<std::pair<CameraEnum, bool>> seen;
        DialogController::Instance()->StartDialogNode(node);
        EXPECT_TRUE(RunUntil([&] {
            for (const CameraEnum camera : Engine::EnumValues<CameraEnum>()) {
                const std::pair now{camera, View().expressView->IsActiveSelf()};
                if (Framework::CameraKit::Instance()->EqualToCameraState(camera) &&
                    (seen.empty() || seen.back() != now))
                    seen.push_back(now);
            }
            return !DialogController::Instance()->IsDialogRunning();
        }));
        return seen;
    }
    static ExpressionManager& View() { return *SystemDic().Get<ExpressionManager>(); }
    static bool ShowsHead() {
        return SystemDic().Get<BodyModuleSystem>()->Object().Find("Head Module Group")->IsActive();
    }
};

TEST_F(ExpressionStateTest, TheViewOpensByWayOfTheHeadAndClosesAtOnceKeepingItsPoints) {
    // The view opens as the camera sets off from the board towards it.
    EXPECT_THAT(CamerasDuring("Expression"),
                ElementsAre(std::pair{CameraEnum::BodyModule, false}, std::pair{CameraEnum::Expression, true},
                            std::pair{CameraEnum::ExpressionDeep, true}));
    EXPECT_TRUE(ShowsHead());
    ASSERT_TRUE(View().AdjustValue(2, +1));

    // The exit takes no time: the view is closed by the first frame of the way back to the board.
    const std::vector<std::pair<CameraEnum, bool>> leaving = CamerasDuring("Board");
    EXPECT_TRUE(std::ranges::none_of(leaving, [](const auto& seen) { return seen.second; }));
    EXPECT_EQ(leaving.back(), std::pair(CameraEnum::BodyModule, false));
    CamerasDuring("Expression");
    EXPECT_THAT(View().Values(), ElementsAre(0, 0, 1, 0, 0));
    EXPECT_EQ(View().TotalPoints(), 9);
}

} // namespace
} // namespace Orvane::FixSystem
