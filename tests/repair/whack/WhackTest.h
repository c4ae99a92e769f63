// The fixture for the whack-a-mole game: a repair room whose body group holds four moles, with the conveyor and the
// slider check, and a chapter that waits for the game's end. Levels are written by the test.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/RepairRegistry.h"
#include "repair/whack/CheckGameHandler.h"
#include "repair/whack/MoleModule.h"
#include "repair/whack/PipelineSystem.h"
#include "repair/whack/VerificationCodeSystem.h"
#include "repair/whack/WhackMoleSystem.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

#include <span>

namespace Testing {

// A test calls ToBench to write the level and play the chapter up to the bench, then StartGame,
// and then runs frames. The static helpers look the game up anew on each call, so they follow a
// restart or a change of scene, while a reference kept from one of them does not.
class WhackTest : public GameTest {
protected:
    static constexpr std::array<std::string_view, 4> kMoles{"A", "B", "C", "D"};

    WhackTest() {
        UseBareTitle();
        WriteBench(kMoles);
    }

    /// The bench with moles of these names, left to right.
    void WriteBench(std::span<const std::string_view> names) {
        std::string moles;
        // Spaces the moles 2.4 units apart from -3.6, so four stand at -3.6, -1.2, 1.2 and 3.6.
        // The name serves both as the object's name and as the module's name.
        for (std::size_t i = 0; i < names.size(); ++i)
            moles += fmt::format(R"({}{{"name": "{}", "template": "Repair/Whack/Mole", "position": [{}, -1],
                "components": {{"MoleModule": {{"data": {{"moduleName": "{}"}}}}}}}})",
                                 i ? "," : "", names[i], 2.4 * static_cast<double>(i) - 3.6, names[i]);
        // The board refers to the conveyor and the slider check by the paths "/Belt" and "/Check",
        // so the objects further down must keep those names.
        content.Write("Scenes/WhackBench.scene.json", fmt::format(R"({{"objects": [
  {{"name": "Room", "template": "Repair/Room",
   "overrides": {{
     "Board": {{"components": {{"WhackMoleSystem": {{"pipelineSystem": "/Belt", "verificationCodeSystem": "/Check"}}}}}},
     "Board/Body Module Group": {{"children": [{}]}}}}}},
  {{"name": "Belt", "template": "Repair/Whack/Belt", "position": [-1.6, -3.9], "scale": 0.8}},
  {{"name": "Check", "template": "Repair/Whack/Check"}}
]}})",
                                                                  moles));
    }

    /// `fields` of the level "Trial"; `more` are further lines of the end node.
    void ToBench(std::string_view fields, std::string_view more = "") {
        // The level is only written here; the game reads it when StartGame runs the command.
        content.Write("WhackMoleData/Trial.asset.json", fmt::format("{{{}}}", fields));
        // Each result starts at -1, a count no game can reach, so a result that the game did not
        // set shows in the end line. That line also holds " of ", by which EndLines recognises it.
        Play("WhackBench", fmt::format(R"(
$whackRes.totalMoleNum starts as -1
$whackRes.hitMoleNum starts as -1
$whackRes.totalProductNum starts as -1
$whackRes.successNum starts as -1
$whackRes.failNum starts as -1
node Start
    do switch_fix_system_to BodyModule Body
    do DropCable
node 打地鼠结束
    Pell: {{$whackRes.hitMoleNum}} of {{$whackRes.totalMoleNum}}; {{$whackRes.successNum}}, {{$whackRes.failNum}} of {{$whackRes.totalProductNum}}.
{})",
                                       more));
        // The start node has to be read out first, since it switches to the body group where the
        // moles are.
        ASSERT_TRUE(ReadToEnd());
        RunSeconds(0.5);
    }
    void StartGame() { RunCommand("start_whack_game Trial"); }

    static Orvane::FixSystem::WhackMoleSystem& Game() {
        // Needs the bench to be loaded, because the system found is dereferenced at once. To ask
        // whether there is a system at all, use SystemDic directly, as the test that leaves the
        // scene does.
        return *Orvane::FixSystem::SystemDic().Get<Orvane::FixSystem::WhackMoleSystem>();
    }
    static Orvane::FixSystem::PipelineSystem& Belt() { return *Game().pipelineSystem; }
    static Orvane::FixSystem::CheckGameHandler& Panel() { return *Belt().checkGameHandler; }
    static Orvane::FixSystem::VerificationCodeSystem& Check() { return *Game().verificationCodeSystem; }
    static Orvane::FixSystem::MoleModule& Mole(std::string_view name) {
        for (const auto& [moleName, mole] : Game().MoleModules())
            if (moleName == name)
                return *mole;
        // A name that is not on the board throws, so a slip in a test fails at once instead of
        // returning some other mole.
        throw std::out_of_range(std::string(name));
    }
    static std::vector<std::string> LitMoles() {
        // A copy of the names at this moment: hitting a mole does not shorten a list already
        // taken, so call again after each hit.
        std::vector<std::string> lit;
        for (const auto& [name, mole] : Game().MoleModules())
            if (mole->isLightOn)
                lit.push_back(name);
        return lit;
    }
    /// Hits every lit mole, as the plug would.
    static int HitLitMoles() {
        int hits = 0;
        for (const auto& [name, mole] : Game().MoleModules())
            if (mole->isLightOn) {
                // PlugIn counts only on a lit mole, so the check above keeps the returned number
                // equal to the hits made.
                mole->PlugIn();
                ++hits;
            }
        return hits;
    }
    static std::string ScreenOf(std::string_view mole) {
        return Mole(mole).Object().Find("Screen Text")->Get<Engine::Text>()->GetText();
    }
    /// The products riding now.
    static std::vector<Engine::Ref<Orvane::FixSystem::PipelineProduct>> Riding() {
        std::vector<Engine::Ref<Orvane::FixSystem::PipelineProduct>> riding;
        // Products taken off the belt are kept for later games, so finding one does not mean that
        // it is on the belt; IsRiding decides.
        for (const auto& product : Engine::Scenes::GetAll<Orvane::FixSystem::PipelineProduct>())
            if (product->IsRiding())
                riding.push_back(product);
        return riding;
    }
    /// With the real pointer, once the object stands still.
    void ClickOn(const Engine::SceneObject& object) {
        // The position is turned into a screen point once, so an object that moves before the
        // click lands may be missed.
        Click(Engine::Camera::Main()->WorldToScreen(Engine::Vec2(object.Transform().Position())));
    }
    // Counts the end node's lines by their " of ", one for each finished game. Text that a test
    // adds to the chapter must not contain it, or games would seem to have ended.
    int EndLines() const {
        return static_cast<int>(std::ranges::count_if(
            lines, [](const std::string& line) { return line.find(" of ") != std::string::npos; }));
    }
};

} // namespace Testing
