/*
 * Plays an application by hand: window events go into the headless window, and frames are run to
 * let them take effect. All time passes through RunFrames, which moves the clock and then calls
 * the step, so a run depends on frame counts and not on the machine's speed. Tap, Click and Drag
 * are built from the simple events with frames in between.
 */
#include "support/HeadlessRun.h"

#include "engine/core/Screen.h"

#include <cmath>

namespace Testing {

using Engine::Key;
using Engine::Vec2;
using Kind = Platform::WindowEvent::Kind;

void HeadlessRun::StartApplication(const Engine::ApplicationOptions& options) {
    // emplace destroys a running application before it builds the next, so two never share the
    // devices. The sound device must be present.
    _application.emplace(Engine::Devices{clock, window, desktop, *sound}, options);
}

void HeadlessRun::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(frameSeconds);
        step();
    }
}

void HeadlessRun::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool HeadlessRun::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last, so one that is met
    // already costs no time.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        RunFrames();
    }
    return true;
}

void HeadlessRun::MovePointer(Vec2 point) {
    _pointer = point;
    window.Send({.kind = Kind::PointerMoved, .position = Engine::Screen::ToWindow(point)});
}

void HeadlessRun::Press(Key key) {
    window.Send({.kind = Kind::KeyPressed, .key = key});
}

void HeadlessRun::Release(Key key) {
    window.Send({.kind = Kind::KeyReleased, .key = key});
}

void HeadlessRun::TurnWheel(float notches) {
    window.Send({.kind = Kind::WheelTurned, .wheel = notches});
}

void HeadlessRun::LoseFocus() {
    window.Send({.kind = Kind::FocusLost});
}

void HeadlessRun::Tap(Key key) {
    Press(key);
    RunFrames();
    Release(key);
    RunFrames();
}

void HeadlessRun::PressAt(Vec2 point) {
    MovePointer(point);
    RunFrames();
    Press();
    RunFrames();
}

void HeadlessRun::Click(Vec2 point) {
    PressAt(point);
    Release();
    RunFrames();
}

void HeadlessRun::GlidePointer(Vec2 to, double seconds) {
    // At least one frame, so that the pointer arrives even when the time is 0.
    GlideFrames(to, std::max(1, FramesIn(seconds)));
}

void HeadlessRun::GlideFrames(Vec2 to, int frames) {
    // Copied because MovePointer overwrites _pointer at each step.
    const Vec2 from = _pointer;
    for (int frame = 1; frame <= frames; ++frame) {
        MovePointer(Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
}

void HeadlessRun::Drag(Vec2 from, Vec2 to, double seconds) {
    // Two frames to press, one to release and one after it, which the glide makes up for.
    constexpr int kFramesAroundGlide = 4;
    PressAt(from);
    const int glideFrames = std::max(1, FramesIn(seconds) - kFramesAroundGlide);
    GlideFrames(to, glideFrames);
    Release();
    RunFrames();
}

int HeadlessRun::FramesIn(double seconds) const {
    // Part of a frame counts as a whole one: at 60 frames a second 0.051 s takes 4. The small
    // deduction keeps a rounding error just above a whole number from adding a frame.
    return static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6));
}

} // namespace Testing
