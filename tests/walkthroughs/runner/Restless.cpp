#include "walkthroughs/runner/Restless.h"

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointing.h"
#include "walkthroughs/runner/Keys.h"
#include "walkthroughs/runner/Sight.h"

#include <fmt/format.h>

#include <cmath>

namespace Walkthrough {
namespace {

using Engine::Key;
using Engine::Vec2;

constexpr std::size_t kActsRemembered = 16;

// The controls that change a setting, on the title and in the settings.
constexpr const char* kSettingControls[] = {
    "Language/Chinese",
    "Language/Japanese",
    "Language/English",
    "Language Item/Field/Left Btn",
    "Language Item/Field/Right Btn",
    "Window Mode Item/Field/Left Btn",
    "Window Mode Item/Field/Right Btn",
    "Text Speed Item/Field/Left Btn",
    "Text Speed Item/Field/Right Btn",
};
constexpr const char* kSettingsOpeners[] = {"Tabs/Setting", "Top Bar/Setting"};
/// What a player would try, in this order, to get from anywhere back to the title, besides Escape.
constexpr const char* kWaysOut[] = {"Buttons/To Title", "Understood", "返回", "Window/Close", "Buttons/Back"};
constexpr const char* kTitle = "Tabs/Start";

/// Whether a press there would reach one of the buttons that end the game.
bool IsQuitAt(Vec2 point) {
    Engine::Pointing::RefreshCanvases();
    for (const Engine::SceneObject* object = Engine::Pointing::ObjectAt(point).Get(); object; object = object->Parent())
        if (object->Name() == "Quit")
            return true;
    return false;
}

void CollectActive(Engine::SceneObject& object, std::vector<Engine::SceneObject*>& into) {
    if (!object.IsActive())
        return;
    into.push_back(&object);
    for (Engine::SceneObject* child : object.Children())
        CollectActive(*child, into);
}

std::string Describe(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

} // namespace

Restless::Restless(Testing::HeadlessRun& run, std::uint32_t seed, std::function<void()> check)
    : _run(run), _random(seed), _check(std::move(check)) {}

void Restless::Fidget(int frames) {
    const double start = _run.clock.Seconds();
    const auto played = [&] {
        return static_cast<int>(std::lround((_run.clock.Seconds() - start) / _run.frameSeconds));
    };
    while (played() < frames) {
        Act();
        _check();
    }
    for (const Key key : {Key::MouseLeft, Key::MouseRight, Key::Space, Key::Q})
        _run.Release(key);
    _run.RunFrames();
    _frames += played();
    _check();
}

bool Restless::ReturnToTitle(double seconds) {
    const double deadline = _run.clock.Seconds() + seconds;
    while (!Sight::PointOf(kTitle, true)) {
        if (_run.clock.Seconds() > deadline)
            return false;
        if (std::ranges::none_of(kWaysOut, [this](const char* way) { return ClickIfThere(way); })) {
            Note("key Escape");
            _run.Tap(Key::Escape);
        }
        _check();
        // Panels slide in and out.
        RunFor(0.5);
    }
    return true;
}

std::string Restless::History() const {
    std::string text = "The restless player's last acts:\n";
    for (const std::string& act : _history)
        text += "    " + act + "\n";
    return text;
}

void Restless::Act() {
    using Action = void (Restless::*)();
    // How often each is chosen, against the others.
    static constexpr std::pair<int, Action> kActs[] = {
        {6, &Restless::ClickAnywhere}, {10, &Restless::ClickSomething}, {6, &Restless::DragSomething},
        {8, &Restless::TapKey},        {2, &Restless::HoldSpace},       {1, &Restless::PressQAndP},
        {3, &Restless::Linger},        {3, &Restless::ChangeSetting},   {1, &Restless::LoseFocus},
        {1, &Restless::TurnWheel},     {1, &Restless::GoToTitle},
    };
    int total = 0;
    for (const auto& [weight, act] : kActs)
        total += weight;
    int pick = std::uniform_int_distribution(0, total - 1)(_random);
    for (const auto& [weight, act] : kActs) {
        if ((pick -= weight) < 0) {
            (this->*act)();
            return;
        }
    }
}

void Restless::Note(std::string act) {
    _history.push_back(std::move(act));
    if (_history.size() > kActsRemembered)
        _history.pop_front();
}

Vec2 Restless::AnyPoint() {
    return {std::uniform_real_distribution(0.0f, Engine::Screen::kWidth)(_random),
            std::uniform_real_distribution(0.0f, Engine::Screen::kHeight)(_random)};
}

Vec2 Restless::PointOnSomething() {
    std::vector<Engine::SceneObject*> objects;
    for (Engine::SceneObject* root : Engine::Scenes::Roots())
        CollectActive(*root, objects);
    Engine::Pointing::RefreshCanvases();
    for (int attempt = 0; attempt < 8 && !objects.empty(); ++attempt) {
        Engine::SceneObject& object =
            *objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(_random)];
        if (const std::optional<Vec2> point = Engine::Pointing::PointOn(object))
            return *point;
    }
    return AnyPoint();
}

void Restless::RunFor(double seconds) {
    _run.RunFrames(std::max(1, static_cast<int>(std::ceil(seconds / _run.frameSeconds))));
}

bool Restless::ClickIfThere(const char* target) {
    const std::optional<Vec2> point = Sight::PointOf(target, true);
    if (!point || IsQuitAt(*point))
        return false;
    Note(fmt::format("click {}", target));
    _run.Click(*point);
    return true;
}

void Restless::ClickAnywhere() {
    const Vec2 point = AnyPoint();
    if (IsQuitAt(point))
        return;
    Note("click " + Describe(point));
    _run.Click(point);
}

void Restless::ClickSomething() {
    std::vector<Vec2> points;
    Engine::Pointing::RefreshCanvases();
    for (const Engine::Ref<Engine::Button>& button : Engine::Scenes::GetAll<Engine::Button>())
        if (const std::optional<Vec2> point = Engine::Pointing::PointOn(button->Object()); point && !IsQuitAt(*point))
            points.push_back(*point);
    if (points.empty() || Chance() < 0.3) {
        points = {PointOnSomething()};
        if (IsQuitAt(points.front()))
            return;
    }
    const Vec2 point = points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(_random)];
    Note("click " + Describe(point));
    _run.Click(point);
}

void Restless::DragSomething() {
    const Vec2 from = PointOnSomething();
    if (IsQuitAt(from))
        return;
    const Vec2 to = Chance() < 0.5 ? PointOnSomething() : AnyPoint();
    const double seconds = std::uniform_real_distribution(0.02, 1.0)(_random);
    if (Chance() < 0.15) {
        // The window goes out of sight in the middle of the drag.
        Note(fmt::format("drag {} towards {}, losing the focus", Describe(from), Describe(to)));
        _run.PressAt(from);
        _run.GlidePointer((from + to) / 2.0f, seconds / 2);
        _run.LoseFocus();
        _run.GlidePointer(to, seconds / 2);
        _run.Release();
        _run.RunFrames();
        return;
    }
    Note(fmt::format("drag {} to {} in {:.2f} s", Describe(from), Describe(to), seconds));
    _run.Drag(from, to, seconds);
}

void Restless::TapKey() {
    static constexpr Key kKeys[] = {Key::Space, Key::Space, Key::Space, Key::Escape, Key::C, Key::P, Key::MouseRight};
    const Key key = kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(_random)];
    Note(fmt::format("key {}", Engine::EnumName(key)));
    _run.Tap(key);
}

void Restless::HoldSpace() {
    const double seconds = std::uniform_real_distribution(0.1, 3.0)(_random);
    Note(fmt::format("hold Space for {:.1f} s", seconds));
    _run.Press(Key::Space);
    RunFor(seconds);
    _run.Release(Key::Space);
    _run.RunFrames();
}

void Restless::PressQAndP() {
    Note("hold Q, key P, release Q");
    _run.Press(Key::Q);
    _run.RunFrames();
    _run.Tap(Key::P);
    _run.Release(Key::Q);
    _run.RunFrames();
}

void Restless::Linger() {
    const double seconds = std::uniform_real_distribution(0.0, 4.0)(_random);
    Note(fmt::format("pass {:.1f}", seconds));
    RunFor(seconds);
}

void Restless::ChangeSetting() {
    std::vector<const char*> controls;
    for (const char* control : kSettingControls)
        if (Sight::PointOf(control, true))
            controls.push_back(control);
    if (!controls.empty()) {
        ClickIfThere(controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(_random)]);
        return;
    }
    if (std::ranges::none_of(kSettingsOpeners, [this](const char* opener) { return ClickIfThere(opener); })) {
        Note("key Escape");
        _run.Tap(Key::Escape);
    }
    RunFor(0.6);
}

void Restless::LoseFocus() {
    Note("unfocus");
    _run.LoseFocus();
    _run.RunFrames();
}

void Restless::TurnWheel() {
    const float notches = std::uniform_real_distribution(-10.0f, 10.0f)(_random);
    Note(fmt::format("wheel {:.1f}", notches));
    _run.TurnWheel(notches);
    _run.RunFrames();
}

void Restless::GoToTitle() {
    Note("back to the title");
    if (!ReturnToTitle(10))
        Note("the title did not come");
}

} // namespace Walkthrough
