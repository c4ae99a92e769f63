// The fixture for the expression view: the view at its place in the test scenes, open on its deep camera, with the
// player in control, and a story whose driver nodes note which of them was started.
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "minigames/ChestTest.h"
#include "minigames/expression/ExpressionCableSystem.h"
#include "minigames/expression/ExpressionManager.h"
#include "minigames/expression/ExpressionPlug.h"
#include "minigames/expression/ExpressionSocket.h"

namespace Orvane {

class ExpressionTest : public ChestTest {
protected:
    static constexpr Vec2 kPlace{140, 0};
    static constexpr const char* kAttributes = "APRET";

    ExpressionTest() {
        view->OpenView();
        Begin(Framework::CameraEnum::ExpressionDeep);
        RunFrames(2);
    }

    ExpressionSocket& Socket(int attribute, int socket) const {
        const std::string path = fmt::format("Cables/{}/Socket {}", kAttributes[attribute], socket);
        return *view->Object().Find("Module/" + path)->Get<ExpressionSocket>();
    }
    ExpressionPlug& Plug(int group) const {
        return *view->Object().Find(fmt::format("Module/Cables/Power/Group {}/Plug", group))->Get<ExpressionPlug>();
    }
    std::string Shown(std::string_view label) const {
        return view->Object().Find(std::string("Module/Console/") + std::string(label))->Get<Engine::Text>()->GetText();
    }

    /// A real drag, from the plug to a point beside the socket.
    void PlugIn(int group, int attribute, int socket, Vec3 offset = {0.2f, 0.1f, 0}) {
        Drag(OnScreen(Plug(group).Transform().Position()), OnScreen(Socket(attribute, socket).GetSocketPos() + offset));
        RunSeconds(0.3);
    }
    void PullOut(int group) {
        Drag(OnScreen(Plug(group).Transform().Position()), OnScreen(Vec3(kPlace, 0) + Vec3(-4, 2.6f, 0)));
        RunSeconds(0.3);
    }

    Ref<ExpressionManager> view = MakeView<ExpressionManager>("Repair/Expression/View", kPlace);
};

} // namespace Orvane
