// The fixture for the module cut: the repair room, with a square cut picture on the emotion module, a speck on the
// memory module and none on the logic module, and the cutting view with its drill.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "repair/cutting/CuttingManager.h"
#include "repair/cutting/GearFollower.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {

class CutTest : public GameTest {
protected:
    CutTest() {
        UseBareTitle();
        WritePicture("Square", 108, 108); // Two units square at 54 pixels to a unit.
        WritePicture("Speck", 3, 1);
        content.Write("Templates/TestCutPanel.template.json", R"({"children": [
            {"name": "Drill", "components": {"SpriteRenderer": {"sprite": "Square"}, "CircleCollider": {"radius": 0.5},
                                              "GearFollower": {"cutLineRenderer": "Cut Line", "cutLight": "Light",
                                                               "sparkVFX": "Sparks"}},
             "children": [{"name": "Cut Line", "components": {"LineRenderer": {}}},
                          {"name": "Light", "components": {"Light2D": {}}},
                          {"name": "Sparks", "components": {"ParticleEmitter": {"playOnEnable": false}}}]}]})");
        std::string cameras;
        for (const char* name : {"Cut Emo Camera", "Cut Memory Camera", "Cut Logic Camera", "Cut Emo Deep Camera",
                                 "Cut Memory Deep Camera", "Cut Logic Deep Camera"})
            cameras +=
                fmt::format(R"({}{{"name": "{}", "position": [0, 0, -10], "components": {{"VirtualCamera": {{}}}}}})",
                            cameras.empty() ? "" : ",", name);
        content.Write("Scenes/CutBench.scene.json", fmt::format(R"({{"objects": [
  {{"name": "Room", "template": "Repair/Room",
   "overrides": {{
     "Board/Body Module Group": {{"children": [{{"name": "Pell", "template": "Repair/Pell/Body"}}]}},
     "Board/Head Module Group": {{"children": [{{"name": "Pell", "template": "Repair/Pell/Head",
       "overrides": {{
         "Emo": {{"children": [{{"name": "Cut Pic", "components": {{"SpriteRenderer": {{"sprite": "Square"}}}},
                               "children": [{{"name": "Cut Text", "components": {{"SpriteRenderer": {{}}}}}}]}}]}},
         "Memory": {{"children": [{{"name": "Cut Pic", "components": {{"SpriteRenderer": {{"sprite": "Speck"}}}}}}]}}}}}}]}}}}}},
  {{"name": "Cutting", "components": {{"CuttingManager": {{"entrancePanelTemplate": "TestCutPanel"}}}},
   "children": [{}]}}
]}})",
                                                                cameras));
    }

    void WritePicture(const std::string& name, int width, int height) {
        Engine::Bitmap bitmap{width, height, std::vector<Engine::Pixel>(static_cast<std::size_t>(width * height))};
        for (Engine::Pixel& pixel : bitmap.pixels)
            pixel = Engine::ToPixel(Engine::Color::White());
        bitmap.WritePng(content.Path() / (name + ".png"));
        content.Write(name + ".sprite.json", R"({"pixelsPerUnit": 54})");
    }

    void ToBench(std::string_view nodes = "") {
        Play("CutBench", fmt::format(R"(
node Start
    do switch_fix_system_to BodyModule Head
{})",
                                     nodes));
        ASSERT_TRUE(ReadToEnd());
    }

    static Orvane::CuttingManager& Cutting() { return *Orvane::FixSystem::SystemDic().Get<Orvane::CuttingManager>(); }

    static Engine::Vec2 OnScreen(Engine::Vec2 world) { return Engine::Camera::Main()->WorldToScreen(world); }

    /// Takes the drill off its panel.
    void TakeDrill() {
        const Engine::Ref<Orvane::GearFollower> drill = Cutting().Drill();
        ASSERT_TRUE(drill);
        Click(OnScreen(Engine::Vec2(drill->Transform().Position())));
        RunFrames();
        ASSERT_TRUE(Cutting().IsGearActive());
    }

    /// Pulls the drill along its path from where it stands, `points` path points at a time ahead of it, for that
    /// many path points; the button is held throughout and let go at the end.
    void PullRound(int pathPoints, int lead = 4, int direction = 1) {
        Orvane::GearFollower& drill = *Cutting().Drill();
        const auto& path = drill.EdgePoints();
        const int count = static_cast<int>(path.size()) - 1;
        Press();
        int travelled = 0;
        int last = drill.CurrentEdgeIndex();
        for (int frame = 0; frame < 3000 && travelled < pathPoints && !drill.IsCutComplete(); ++frame) {
            const int ahead = ((drill.CurrentEdgeIndex() + direction * lead) % count + count) % count;
            MovePointer(OnScreen(path[static_cast<std::size_t>(ahead)]));
            RunFrames();
            if (drill.CurrentEdgeIndex() != last) {
                ++travelled;
                last = drill.CurrentEdgeIndex();
            }
        }
        Release();
        RunFrames();
    }
};

} // namespace Testing
