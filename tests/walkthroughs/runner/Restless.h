// A player who cannot keep still: seeded random clicks, drags, keys, pauses, changes of window mode and language, lost
// focus and returns to the title, through pointer and key events alone. It never presses Quit.
#pragma once

#include "support/HeadlessRun.h"

#include <deque>
#include <random>

namespace Walkthrough {

class Restless {
public:
    /// `check` runs after each act, and throws to end the burst.
    Restless(Testing::HeadlessRun& run, std::uint32_t seed, std::function<void()> check);

    /// Acts at random for at least that many frames, then lets go of every key and button.
    void Fidget(int frames);
    /// Finds a way back to the title, as a player would; false if it is not there within that many seconds.
    bool ReturnToTitle(double seconds);

    /// The last few acts, oldest first, for a failure's message.
    std::string History() const;
    int FramesPlayed() const { return _frames; }

private:
    void Act();
    void Note(std::string act);
    double Chance() { return std::uniform_real_distribution(0.0, 1.0)(_random); }
    Engine::Vec2 AnyPoint();
    /// A point on an object that the pointer can hit, or else anywhere.
    Engine::Vec2 PointOnSomething();
    void RunFor(double seconds);
    bool ClickIfThere(const char* target);

    // The acts.
    void ClickAnywhere();
    void ClickSomething();
    void DragSomething();
    void TapKey();
    void HoldSpace();
    void PressQAndP();
    void Linger();
    void ChangeSetting();
    void LoseFocus();
    void TurnWheel();
    void GoToTitle();

    Testing::HeadlessRun& _run;
    std::mt19937 _random;
    std::function<void()> _check;
    std::deque<std::string> _history;
    int _frames = 0;
};

} // namespace Walkthrough
