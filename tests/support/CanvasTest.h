// The fixture for what stands on a canvas: a test describes its objects as a scene file would.
#pragma once

#include "engine/controls/ControlsTypes.h"
#include "engine/locale/LocaleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Pointing.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"
#include "support/EngineTest.h"

namespace Testing {

class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        Engine::RegisterControlsTypes();
        Engine::RegisterLocaleTypes();
        Engine::RegisterPhysicsTypes();
        Engine::RegisterRenderTypes();
        Engine::RegisterTextTypes();
        Engine::RegisterUiTypes();
    }

    /// Loads a scene with a camera and a screen canvas, and runs a frame. Both are lists of objects without brackets.
    void Load(const std::string& onCanvas, const std::string& inWorld = R"({"name": "Nothing"})") {
        content.Write("Scenes/CanvasTest.scene.json",
                      R"({"objects": [{"name": "Camera", "components": {"Camera": {}}}, )" + inWorld +
                          R"(, {"name": "Canvas", "components": {"UiRect": {}, "Canvas": {}}, "children": [)" +
                          onCanvas + "]}]}");
        ASSERT_TRUE(Engine::Scenes::Load("CanvasTest", Engine::LoadMode::Single));
        RunFrames();
    }

    static Engine::SceneObject& Object(std::string_view name) {
        return *Engine::Scenes::Find(name, Engine::Inactive::Include);
    }

    template <class T>
    static T& Get(std::string_view name) {
        return *Object(name).Get<T>();
    }

    /// Left, bottom, right and top on the screen, in whole points.
    static std::array<int, 4> Box(std::string_view name) {
        const Engine::Rect box = Get<Engine::UiRect>(name).WorldBounds();
        const glm::ivec4 edges(glm::round(Engine::Vec4(box.min, box.max)));
        return {edges.x, edges.y, edges.z, edges.w};
    }

    static Engine::Vec2 Middle(std::string_view name) { return Get<Engine::UiRect>(name).WorldBounds().Center(); }

    /// Owns a test's listeners.
    Engine::Tracked listener;
};

} // namespace Testing
