/*
 * Keeps the sound events, the mix settings and the running playbacks in one Mixer service, which
 * the free functions read and change. The Mixer reads its banks on construction and connects
 * itself to the frame loop. From then on Create adds playbacks to its list, and Step advances them
 * and drops the finished ones. The event map does not change after construction, so pointers to
 * events stay valid as long as the Mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace Engine::Audio {
namespace {

constexpr AssetKind kBank{".bank.json", ""};

class Mixer : public Tracked {
public:
    Mixer() {
        // Each bank has its own Contain call. Events are added one by one, so those before a
        // faulty entry stay.
        for (const std::string& address : Assets::List(kBank, "Sounds"))
            Contain("Cannot read a sound bank", [&] { ReadBank(Assets::Locate(kBank, address).value()); });
        FrameLoop::On(Phase::Layout).Connect(*this, &Mixer::Step);
    }

    std::map<std::string, SoundEvent, std::less<>> events;
    MixSettings settings;
    std::vector<std::shared_ptr<Playback>> playbacks;

private:
    void ReadBank(const AssetFile& file) {
        const DataDocument document = file.ReadDocument();
        for (const auto& [path, node] : DataNode(document).Members()) {
            auto event = Read<SoundEvent>(node);
            // The event carries its own key, from which PlayingEvents later takes the path.
            event.path = path;
            if (!path.starts_with("event:/"))
                node.Fail("expected a path that begins with event:/");
            // The bank read first keeps the event; List sorts the addresses, so the order does not
            // depend on the file system.
            if (!events.emplace(path, std::move(event)).second)
                node.Fail("another bank has this event too");
        }
    }

    void Step() {
        // Measured in real time, so that sounds run on while the game's time is slowed or halted.
        const auto seconds = static_cast<float>(Time::RealNow() - _lastStep);
        _lastStep = Time::RealNow();
        for (const auto& playback : playbacks)
            playback->Advance(seconds);
        // Done after the loop, so that a playback which finishes in this step leaves the list at
        // once and the loop's iterators stay valid.
        std::erase_if(playbacks, [](const auto& playback) { return playback->IsFinished(); });
    }

    double _lastStep = Time::RealNow();
};

} // namespace

const SoundEvent* FindEvent(std::string_view path) {
    const auto& events = Service<Mixer>().events;
    const auto found = events.find(path);
    return found == events.end() ? nullptr : &found->second;
}

std::vector<const SoundEvent*> AllEvents() {
    std::vector<const SoundEvent*> all;
    for (const auto& [path, event] : Service<Mixer>().events)
        all.push_back(&event);
    return all;
}

SoundInstance Create(std::string_view path) {
    const SoundEvent* event = FindEvent(path);
    if (!event) {
        Log::Error(fmt::format("No bank has the sound event \"{}\"", path));
        return {};
    }
    // The playback joins the list before the caller gets its handle, so Step advances it from the
    // next time on.
    Mixer& mixer = Service<Mixer>();
    return SoundInstance(mixer.playbacks.emplace_back(std::make_shared<Playback>(*event, mixer.settings)));
}

void SetGlobalParameter(std::string_view name, float value) {
    Service<Mixer>().settings.globals[std::string(name)] = value;
}

float GlobalParameter(std::string_view name) {
    // Searched with find and not with [], so that asking for an unknown name does not add it.
    const SoundParameters& globals = Service<Mixer>().settings.globals;
    const auto found = globals.find(name);
    return found == globals.end() ? 0 : found->second;
}

void SetBusVolume(std::string_view bus, float volume) {
    if (bus == "bus:/")
        Service<Mixer>().settings.volume = Clamp01(volume);
    else
        Log::Error(fmt::format("There is no sound bus \"{}\"", bus));
}

float MasterVolume() {
    return Service<Mixer>().settings.volume;
}

std::vector<std::string> PlayingEvents() {
    // An event with several playing instances appears once for each; instances in another state
    // are left out.
    std::vector<std::string> paths;
    for (const auto& playback : Service<Mixer>().playbacks)
        if (playback->State() == PlaybackState::Playing)
            paths.push_back(playback->Event().path);
    return paths;
}

} // namespace Engine::Audio
