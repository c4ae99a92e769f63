/*
 * Loads gear levels and checks them from three sides: whether the shipped ones can be solved, how
 * bad files and keys are refused, and what the writer saves. Puzzle does the first by search. It
 * seats the real gears in each arrangement it reaches, judges the speeds that result and notes
 * which arrangement leads to which. A walk backwards from the solved ones then shows whether the
 * player can get stuck.
 */
#include "framework/config/ConfigUtil.h"
#include "minigames/gear/GearModel.h"
#include "minigames/gear/GearTest.h"
#include "platform/Files.h"

#include <map>
#include <set>

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every arrangement that the player can reach, found by moving the real gears under the real rules.
class Puzzle {
public:
    using Arrangement = std::vector<Shaft*>; // Where each movable gear is.
    using Arrangements = std::set<Arrangement>;

    // Entry i of an arrangement is the shaft of _gears[i], so both lists are filled in the same
    // step. Constant gears are left out because they cannot be moved. The search runs right here
    // and leaves the system in the last arrangement tried.
    explicit Puzzle(GearSystem& system) : _system(system), _shafts(system.Object().GetAllInChildren<Shaft>()) {
        for (const Ref<Shaft>& shaft : _shafts) {
            if (shaft->childGear && !shaft->childGear->isConstant) {
                _gears.push_back(shaft->childGear);
                start.push_back(shaft.Get());
            }
        }
        _current = start;
        Explore(start);
    }

    /// Those from which some moves lead to one of `goals`.
    Arrangements LeadingTo(const Arrangements& goals) {
        // The goals count as found from the start, since no move is needed from them. With no
        // goals the result is empty.
        Arrangements found = goals;
        for (std::vector<Arrangement> open(goals.begin(), goals.end()); !open.empty();) {
            // A copy, because pop_back destroys the element and the loop still needs it as a key.
            const Arrangement last = open.back();
            open.pop_back();
            for (const Arrangement& earlier : _comesFrom[last])
                if (found.insert(earlier).second)
                    open.push_back(earlier);
        }
        return found;
    }

    Arrangement start;
    Arrangements reachable;
    Arrangements solved;  ///< With the engine at rest.
    Arrangements tooSlow; ///< All running, but short of the target even at full speed.

private:
    static constexpr float kFullSpeedScale = 3;

    // A search with a list of open arrangements. One enters the list only when it is new to
    // `reachable`, so each is arranged and judged once and the search ends.
    void Explore(const Arrangement& first) {
        reachable.insert(first);
        for (std::vector<Arrangement> open{first}; !open.empty();) {
            const Arrangement here = open.back();
            open.pop_back();
            Arrange(here);
            Judge();
            for (const Arrangement& next : Moves()) {
                // Noted even if `next` is known already, since LeadingTo needs all the ways into
                // an arrangement, not just the first one found.
                _comesFrom[next].push_back(here);
                if (reachable.insert(next).second)
                    open.push_back(next);
            }
        }
    }

    // All gears come off before the first is seated. Moving them one by one could put a gear on a
    // shaft that another has not left yet, for instance when two change places.
    void Arrange(const Arrangement& wanted) {
        for (Shaft* shaft : std::exchange(_current, wanted))
            shaft->PlugOutGear();
        for (std::size_t gear = 0; gear < _gears.size(); ++gear)
            wanted[gear]->SeatGear(*_gears[gear]);
    }

    // Gives the arrangements that differ from the current one in a single gear. A gear is taken
    // off while its places are tried, so that it is not in its own way, and is put back before the
    // next one's turn.
    std::vector<Arrangement> Moves() {
        std::vector<Arrangement> moves;
        for (std::size_t gear = 0; gear < _gears.size(); ++gear) {
            _current[gear]->PlugOutGear();
            for (const Ref<Shaft>& shaft : _shafts)
                if (!shaft->HasChildGear() && _system.CheckGearSuitable(*shaft, _gears[gear]->radius))
                    moves.emplace_back(_current)[gear] = shaft.Get();
            _current[gear]->SeatGear(*_gears[gear]);
        }
        return moves;
    }

    // Looks at the shafts of the box alone, not at those of the tray. One that is bare, stands
    // still or has a gear that is not new ends the judgement, and the arrangement goes into
    // neither set.
    void Judge() {
        float share = 0; // Of the target speed.
        for (const Ref<Shaft>& shaft : _system.shaftRoot->GetAllInChildren<Shaft>()) {
            if (std::abs(shaft->speed) <= 0.01f || !shaft->childGear || shaft->childGear->gearProp != Gear::kNewGear)
                return;
            if (shaft->shaftType == ShaftType::Target)
                share = std::abs(shaft->speed) / shaft->targetSpeed;
        }
        // With a target speed of 2, a speed of 2 gives a share of 1 and is solved. A speed of 0.6
        // gives 0.3, and three times that is 0.9, so it is too slow. A speed of 1 gives 0.5: not
        // solved at rest, but reached at full speed, so it goes into neither set.
        if (share >= 1)
            solved.insert(_current);
        else if (share * kFullSpeedScale < 1)
            tooSlow.insert(_current);
    }

    GearSystem& _system;
    std::vector<Ref<Shaft>> _shafts;
    std::vector<Ref<Gear>> _gears;
    Arrangement _current;
    // The arrangements from which one move leads to the key. An entry can occur twice, which
    // LeadingTo does not mind.
    std::map<Arrangement, std::vector<Arrangement>> _comesFrom;
};

class GearLevelTest : public GearTest {};

TEST_F(GearLevelTest, EachStartsUnsolvedAndCanAlwaysBeSolved) {
    const std::vector<std::string> keys = Kit::ConfigUtil::GetFileNames(GearSystem::DataPath());
    ASSERT_GE(keys.size(), 2);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        Load(key);
        for (const Ref<Gear>& gear : gears->Object().GetAllInChildren<Gear>())
            EXPECT_TRUE(gear->gearSprite);
        Puzzle puzzle(*gears);
        EXPECT_FALSE(puzzle.solved.contains(puzzle.start));
        // Equal sizes mean that there is no dead end, since the walk back stays within what was
        // reached. A level with no solution fails here too: the left side is then 0, while the
        // start is always reachable.
        EXPECT_EQ(puzzle.LeadingTo(puzzle.solved).size(), puzzle.reachable.size());
        EXPECT_EQ(puzzle.tooSlow.empty(), !key.starts_with("RouteDisc")) << "Sizes matter in the second level only";
    }
}

TEST_F(GearLevelTest, ABadOneIsRefusedAndTheCurrentOneStays) {
    Load("CrackedGear.json");
    // Kept across all the refusals below: the reference turns false if the shaft is destroyed, so
    // it shows that the level was not rebuilt.
    const Ref<Shaft> drive = On("Drive");
    // Each file is wrong in one way and must give exactly one message. JSON that breaks off gives
    // the same message as a key with no file.
    const std::pair<std::string_view, std::string_view> files[] = {
        {R"({"shaftLevelDataArray": [{"shaftType": 1}], "panelShaftArray": []})", "Bad.json: no shaft of the box"},
        {R"({"shaftLevelDataArray": [{}]})", "Bad.json: panelShaftArray is missing"},
        {R"({"panelShaftArray": []})", "Bad.json: shaftLevelDataArray is missing"},
        {R"({"shaftLevelDataArray": [{}], "panelShaftArray": [{"shaftName": "A", "hasChildGear": true}]})",
         "Bad.json: the radius of the gear on \"A\" is not positive"},
        {R"({"shaftLevelDataArray": [)", "没有找到配置项"}};
    for (const auto& [text, message] : files) {
        content.Write("LevelData/GearSystem/Bad.json", text);
        Load("Bad");
        EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr(message)));
    }
    // Keys that lead out of the level folder, by ".." or by an absolute path, are refused before
    // anything is loaded.
    const std::pair<std::string, std::string_view> keys[] = {{"", "配置项名称为空"},
                                                             {"Absent", "没有找到配置项"},
                                                             {"../GearSystem/RouteDisc", "outside"},
                                                             {"/tmp/x", "outside"}};
    for (const auto& [key, message] : keys) {
        Load(key);
        EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr(message)));
    }
    EXPECT_TRUE(drive && drive->childGear);
}

TEST_F(GearLevelTest, TheWriterGivesTheStartingLayoutCompactly) {
    // The type is given by name, two coordinates are left out, and a picture path without a slash
    // finds no sprite. The writer turns these into the number 0, zeros and null, and drops the
    // unknown "comment".
    content.Write("LevelData/GearSystem/Tiny.json",
                  R"({"comment": "ignored", "panelShaftArray": [], "shaftLevelDataArray": [
        {"shaftName": "A", "shaftType": "Driver", "hasChildGear": true, "radius": 0.8, "shaftPos": {"x": 1.5},
         "gearPicPath": "NoSlash"}]})");
    Load("Tiny");
    EXPECT_FALSE(On("A").childGear->gearSprite);
    // The gear is gone when the level is saved, yet the file still says that the shaft has one of
    // radius 0.8: the layout at the start is written, not the present one.
    RunCommand("popup_gear A");
    gears->SetCurDataKey("Copy");
    gears->SaveLevel();
    EXPECT_THAT(Platform::ReadFile(GearSystem::DataPath() / "Copy.json"),
                testing::StartsWith(
                    R"({"shaftLevelDataArray":[{"shaftName":"A","shaftType":0,"targetSpeed":0.0,"hasChildGear":true,)"
                    R"("radius":0.8,"gearProp":null,"isGearBroken":false,"isDisc":false,"discIdx":0,)"
                    R"("shaftPos":{"x":1.5,"y":0.0,"z":0.0},"gearPicPath":null}],"panelShaftArray":[]})"));
}

TEST_F(GearLevelTest, AShaftAddedByHandIsSavedWithTheRest) {
    // Until it is changed, the folder is a link into the build, where the new level would stay.
    content.Remove("LevelData/GearSystem/Longer.json");
    Load("CrackedGear");
    const Shaft& drive = On("Drive");
    const GearModel model{.radius = drive.initRadius, .spriteName = drive.initSprite};
    const Ref<Shaft> added = gears->AddShaft();
    added->Object().SetName("Added");
    // The init fields describe the gear to be saved; no gear object is needed on the new shaft.
    added->hasGear = true;
    added->initRadius = model.radius;
    added->initSprite = model.GetSprite();
    gears->SaveByKey("Longer");
    EXPECT_TRUE(std::filesystem::exists(gears->GetConfigPath() / "Longer.json"));

    Load("Longer");
    // The five shafts of the loaded level and the added one.
    EXPECT_EQ(gears->shaftRoot->GetAllInChildren<Shaft>().size(), 6);
    EXPECT_EQ(On("Added").GearRadius(), 0.8f);
}

TEST_F(GearLevelTest, AnotherTrayLeavesTheBoxAlone) {
    Load("CrackedGear");
    const Ref<Gear> cracked = On("Cracked").childGear;
    const float speed = On("Cracked").speed;
    RunCommand("load_gear_panel RouteDisc");
    // Loaded twice to show that a tray replaces the one before it: three children are left, not
    // six.
    RunCommand("load_gear_panel RouteDisc");
    RunSeconds(1);
    EXPECT_EQ(gears->panel->ChildCount(), 3);
    EXPECT_TRUE(On("TrayBottom").IsDisc());
    EXPECT_EQ(On("TrayBottom").childGear->Transform().Angle(), 0);
    // The same gear object is still there at the same speed, so the box was not rebuilt.
    EXPECT_TRUE(cracked && On("Cracked").speed == speed);

    Drag(At("TrayTop"), At("Bare"));
    EXPECT_TRUE(On("Bare").HasChildGear());
}

} // namespace
} // namespace Orvane
