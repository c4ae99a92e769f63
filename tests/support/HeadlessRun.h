// An application on headless devices, and the hands that play it. Tests, walkthroughs and benchmarks share it.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "platform/HeadlessWindow.h"

#include <functional>
#include <optional>

namespace Testing {

class HeadlessRun {
public:
    /// Quits the application that runs, if any, and starts a new one with no scene.
    void StartApplication(const Engine::ApplicationOptions& options);
    void QuitApplication() { _application.reset(); }

    void RunFrames(int count = 1);
    /// Seconds on the clock, whatever the time scale.
    void RunSeconds(double seconds);
    /// False if `condition` is still unmet after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    // Input arrives with the next frame. Points are screen points.
    void MovePointer(Engine::Vec2 point);
    void Press(Engine::Key key = Engine::Key::MouseLeft);
    void Release(Engine::Key key = Engine::Key::MouseLeft);
    void TurnWheel(float notches);
    void LoseFocus();

    // These run the frames that they take.
    void Tap(Engine::Key key);
    /// Moves the pointer there and presses the left button, which stays down.
    void PressAt(Engine::Vec2 point);
    void Click(Engine::Vec2 point);
    /// Moves the pointer there in a straight line.
    void GlidePointer(Engine::Vec2 to, double seconds = 0.3);
    /// The whole drag, from the press to the frame after the release, takes `seconds` at any frame rate, so that a
    /// walk keeps the same pace against a game that counts in seconds.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.3);

    double frameSeconds = 1.0 / 60;
    std::function<void()> step = [] { Engine::Application::Current().Step(); }; ///< What each frame does.
    Platform::ManualClock clock;
    Platform::HeadlessWindow window;
    Platform::HeadlessDesktop desktop;
    /// To hear the mix, put one with SoundOutput::Memory here while no application runs.
    std::optional<Platform::SoundDevice> sound{std::in_place, Platform::SoundOutput::None};

private:
    int FramesIn(double seconds) const;
    void GlideFrames(Engine::Vec2 to, int frames);

    Engine::Vec2 _pointer{};
    std::optional<Engine::Application> _application;
};

} // namespace Testing
