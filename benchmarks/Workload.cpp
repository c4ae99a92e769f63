// marrowick-workload WORKLOAD PICTURES: draws one of three standard loads as fast as it can until the window is closed,
// for an outside probe to time. Everything goes through ordinary objects, sprites, text and tweens.
//   stage    a background, three full-screen layers, 60 moving actors and a line revealed a character to a frame
//   sprites  10,000 moving dots
//   tweens   10,000 looping moves, of which one is drawn
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "platform/Files.h"
#include "platform/SdlWindow.h"
#include "platform/SoundDevice.h"

#include <iostream>

namespace {

using namespace Engine;

constexpr int kDots = 10000;

/// The loads are laid out in pixels from the top left.
Vec2 ToWorld(Vec2 pixel) {
    return (pixel - Screen::Size() / 2.0f) * Vec2(1, -1) / kPixelsPerUnit;
}

Vec2 HomeOfDot(int index) {
    return {28 + index % 125 * 15, 28 + index / 125 * 13};
}

SceneObject& AddObject(Vec2 pixel) {
    SceneObject& object = SceneObject::Create("Object");
    object.Transform().SetPosition(ToWorld(pixel));
    return object;
}

SceneObject& AddSprite(std::string_view address, Vec2 pixel) {
    SceneObject& object = AddObject(pixel);
    object.Add<SpriteRenderer>().sprite = Assets::Load<Sprite>(address);
    return object;
}

/// Swings its object about where it stands, along each axis by a sine of the frame count.
class Swing : public Component {
public:
    Swing(Vec2 pixels, Vec2 rate, Vec2 phase)
        : _reach(pixels * Vec2(1, -1) / kPixelsPerUnit), _rate(rate / 60.0f), _phase(phase) {}

private:
    void OnWake() override { _home = Transform().LocalPosition(); }
    void OnFrame() override {
        const auto frame = static_cast<float>(Time::FrameCount() - 1);
        Transform().SetLocalPosition(_home + _reach * glm::sin(_rate * frame + _phase));
    }

    Vec2 _reach;
    Vec2 _rate;
    Vec2 _phase;
    Vec2 _home{0};
};

class Reveal : public Component {
    void OnFrame() override {
        constexpr std::size_t kCharacters = 40;
        Object().Get<Text>()->SetVisibleCharacters(static_cast<std::size_t>(Time::FrameCount() - 1) % kCharacters + 1);
    }
};

void AddLine() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& line = canvas.CreateChild("Line");
    auto& rect = line.Add<UiRect>();
    rect.SetSize({1480, 48});
    rect.SetAnchoredPosition({20, -426});
    auto& text = line.Add<Text>();
    text.color = Color::Black();
    text.SetFontSize(36);
    text.SetText(Platform::ReadFile(Application::Current().ContentFolder() / "line.txt"));
    line.Add<Reveal>();
}

void BuildStage() {
    for (const char* layer : {"background", "layer0", "layer1", "layer2"})
        AddSprite(layer, Screen::Size() / 2.0f);
    for (int index = 0; index < 60; ++index)
        AddSprite("actor", {164 + index % 10 * 175, 124 + index / 10 * 130})
            .Add<Swing>(Vec2(60, 40), Vec2(1, 2), Vec2(static_cast<float>(index)));
    AddSprite("bubble", {960, 970});
    AddLine();
}

void BuildSprites() {
    for (int index = 0; index < kDots; ++index)
        AddSprite("dot", HomeOfDot(index))
            .Add<Swing>(Vec2(12), Vec2(1), static_cast<float>(index) + Vec2(0, glm::radians(90.0f)));
}

void BuildTweens() {
    for (int index = 0; index < kDots; ++index) {
        const SceneObject& dot = index == 0 ? AddSprite("dot", HomeOfDot(index)) : AddObject(HomeOfDot(index));
        const Vec3 end(ToWorld(HomeOfDot(index) + Vec2(200, 100)), 0);
        Tweens::MoveLocal(dot.Transform(), end, 1 + static_cast<float>(index % 10) / 10)
            .WithEase(Ease::InOutSine)
            .LoopForever();
    }
}

} // namespace

int main(int argc, char** argv) try {
    const std::map<std::string_view, void (*)()> workloads{
        {"stage", BuildStage}, {"sprites", BuildSprites}, {"tweens", BuildTweens}};
    if (argc != 3 || !workloads.contains(argv[1])) {
        std::cerr << "Usage: marrowick-workload stage|sprites|tweens PICTURES\n";
        return 2;
    }
    const Log::Listener terminal(Log::PrintProblem);
    Platform::SystemClock clock;
    Platform::SdlWindow window("Marrowick workload", Platform::Pacing::Unlimited);
    Platform::HeadlessDesktop desktop;
    Platform::SoundDevice sound(Platform::SoundOutput::None);
    Application application({clock, window, desktop, sound}, {.contentFolder = argv[2]});
    SceneObject::Create("Camera").Add<Camera>().background = Color::FromRgb(0x333366);
    workloads.at(argv[1])();
    application.Run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
