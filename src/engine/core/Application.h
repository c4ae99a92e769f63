// One run of the game. It owns the services, and through them every scene; the devices belong to whoever made it and
// must outlive it. One runs at a time, and destroying it is an orderly quit.
#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/SoundDevice.h"
#include "platform/Window.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct Devices {
    Platform::Clock& clock;
    Platform::Window& window;
    Platform::Desktop& desktop;
    Platform::SoundDevice& sound;
};

struct ApplicationOptions {
    std::filesystem::path contentFolder; ///< The read-only streaming-assets folder.
    std::filesystem::path dataFolder;    ///< The persistent-data folder.
    std::uint32_t seed = 0;
};

/// Is Tracked, so that it can own the listeners and routines that last for the whole run.
class Application : public Tracked {
public:
    Application(Devices devices, ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    /// Throws when none runs.
    static Application& Current();
    static std::string_view Version();

    /// Steps, draws and shows frames until Quit is called or the window is closed.
    void Run();
    /// One frame without drawing.
    void Step();
    /// Ends Run after this frame.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    const std::filesystem::path& ContentFolder() const { return _options.contentFolder; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    std::uint32_t Seed() const { return _options.seed; }

    Platform::Clock& Clock() const { return _devices.clock; }
    Platform::Window& Window() const { return _devices.window; }
    Platform::Desktop& Desktop() const { return _devices.desktop; }
    Platform::SoundDevice& SoundDevice() const { return _devices.sound; }

    // The three steps of an orderly quit, in order. All services still work during them.
    Signal<> quitting;    ///< Everything is still there.
    Signal<> tearingDown; ///< The engine unloads the scenes and stops the routines.
    Signal<> finished;    ///< No game code will run any more.

private:
    Devices _devices;
    ApplicationOptions _options;
    std::vector<Platform::WindowEvent> _events;
    bool _quitRequested = false;
    std::optional<ServiceTable> _services{std::in_place};
};

} // namespace Engine
