/*
 * Drives the frames and the order of quitting. Step gathers window events, then starts the frame
 * for Time and Input before the frame loop's steps run; Run adds drawing and presenting.
 */
#include "engine/core/Application.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

#include <stdexcept>

namespace Engine {
namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application(Devices devices, ApplicationOptions options)
    : _devices(devices), _options(std::move(options)) {
    currentApplication = this;
    Time::SetScale(1); // Also takes the clock's first reading, from which the first frame is measured.
}

Application::~Application() {
    quitting.Emit();
    tearingDown.Emit();
    finished.Emit();
    // Services go while Current still works, so their destructors can reach the application and
    // its devices.
    _services.reset();
    currentApplication = nullptr;
}

Application& Application::Current() {
    if (!currentApplication)
        throw std::logic_error("No application is running");
    return *currentApplication;
}

std::string_view Application::Version() {
    return APPLICATION_VERSION;
}

void Application::Run() {
    // Checked between frames only, so a frame in which Quit is called is still drawn and
    // presented. A minimized window skips just the drawing.
    while (!_quitRequested) {
        Step();
        if (!Window().IsMinimized())
            FrameLoop::On(Phase::Draw).Emit();
        Window().Present();
    }
}

void Application::Step() {
    _events.clear();
    Window().PollEvents(_events);
    for (const Platform::WindowEvent& event : _events)
        if (event.kind == Platform::WindowEvent::Kind::CloseRequested)
            Quit();

    Time::BeginFrame();
    Input::BeginFrame(_events);
    FrameLoop::RunSteps();
}

} // namespace Engine
