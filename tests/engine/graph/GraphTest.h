// The fixture of the node graph's tests: a board over the whole screen with nodes A and B side by side, each with an
// input port at its left edge and an output port at its right.
#pragma once

#include "engine/graph/GraphTypes.h"
#include "support/CanvasTest.h"

namespace Testing {

class GraphTest : public CanvasTest {
protected:
    static constexpr Engine::Vec2 kAIn{560, 540};
    static constexpr Engine::Vec2 kAOut{760, 540};
    static constexpr Engine::Vec2 kBody{660, 500};
    static constexpr Engine::Vec2 kBIn{1160, 540};
    static constexpr Engine::Vec2 kBOut{1360, 540};
    static constexpr Engine::Vec2 kNowhere{960, 900};

    GraphTest() { Engine::Graph::RegisterGraphTypes(); }

    /// `boardComponents` and `nodeComponents` go on after the board's and each node's own; `nodeChildren` of a node
    /// follow its ports, named "In" and "Out" or, with `longPortNames`, after their node as well.
    void LoadBoard(const std::string& boardComponents, const std::string& boardChildren,
                   const std::function<std::string(const std::string& node)>& nodeComponents,
                   const std::string& nodeChildren = "", bool longPortNames = false) {
        const auto node = [&](const std::string& name, float x) {
            const std::string prefix = longPortNames ? name + " " : "";
            return R"({"name": ")" + name + R"(", "components": {"UiRect": {"position": [)" + std::to_string(x) +
                   R"(, 0], "size": [200, 120]}, "Image": {"pointerTarget": true, "color": [0.2, 0.3, 0.4, 1]})" +
                   nodeComponents(name) + R"(}, "children": [)" + PortJson(prefix + "In", -100, "In") + ", " +
                   PortJson(prefix + "Out", 100, "Out") + nodeChildren + "]}";
        };
        Load(R"({"name": "Board", "components": {"UiRect": {"anchors": [0, 0, 1, 1]},
                 "Image": {"pointerTarget": true, "color": [0, 0, 0, 0]})" +
             boardComponents + R"(}, "children": [)" + boardChildren + node("A", -300) + ", " + node("B", 300) + "]}");
    }

private:
    static std::string PortJson(const std::string& name, float x, const std::string& polarity) {
        return R"({"name": ")" + name + R"(", "components": {"UiRect": {"position": [)" + std::to_string(x) +
               R"(, 0], "size": [30, 30]}, "Port": {"polarity": ")" + polarity + R"(", "controlPoint": [40, 0]}}})";
    }
};

} // namespace Testing
