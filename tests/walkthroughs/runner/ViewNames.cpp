/*
 * Turns the active camera, the loaded scene and the state of the device systems into one name. The
 * title is settled first, then a device's view, and only when no device claims the view do the
 * scene and camera name a place. Camera and scene names are matched exactly against the tables
 * below, so renaming one in the game drops its view to a plainer "scene: camera" name.
 */
#include "walkthroughs/runner/ViewNames.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/render/Volume.h"
#include "engine/scene/World.h"
#include "game/RepairRegistry.h"
#include "game/loop/GameManager.h"
#include "minigames/clue/ClueBoardManager.h"
#include "minigames/eye/UFSystem.h"
#include "repair/flash/SpriteFlashSystem.h"
#include "repair/shock/ShockSystem.h"
#include "repair/whack/WhackMoleSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Walkthrough {
namespace {

using namespace Engine;

// The cameras that show a device's view up close, and those of the patient's staged scenes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kDeviceCameras{{
    {"Op Camera", "stage view"},
    {"Break Camera", "stage view"},
    {"Dream Camera", "stage view"},
    {"Eye DeepCamera", "eye view"},
    {"Memory Camera", "memory projector"},
    {"Emo Deep Camera", "emotion lake"},
    {"Expression Deep Camera", "expression view"},
    {"Cut Emo Deep Camera", "close cut view"},
    {"Cut Memory Deep Camera", "close cut view"},
    {"Cut Logic Deep Camera", "close cut view"},
}};

// The places outside the clinic, each by its scene and camera.
struct Place {
    // Both scene and camera must match, since "Camera" occurs in three of the scenes and "SubWay"
    // has two cameras.
    std::string_view scene, camera, view;
};
constexpr std::array<Place, 5> kPlaces{{
    {"ClinicOut", "Camera", "street"},
    {"Bridge", "Camera", "footbridge"},
    {"Arcade", "Camera", "arcade"},
    {"SubWay", "Carriage Camera", "subway"},
    {"SubWay", "Television Camera", "television"},
}};

// The repair room's cameras, which every patient's scene has.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kRoomCameras{{
    {"Clinic Camera", "clinic"},
    {"Body Module Camera", "body modules"},
    {"Body Module Camera Center", "body modules, middle"},
    {"Cooling Camera", "cooler"},
    {"Engine Camera", "engine"},
    {"Gear Camera", "gear train"},
    {"Eye Camera", "eye module"},
    {"UF Camera", "UF module"},
    {"Emo Camera", "emotion module"},
    {"Expression Camera", "expression module"},
    {"Cut Emo Camera", "cut emotion module"},
    {"Cut Memory Camera", "cut memory module"},
    {"Cut Logic Camera", "cut logic module"},
}};

// Whose repair room a scene is. The first patient's views keep the names that they had before the others came.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPatients{{
    {"ExpressFixScene", ""},
    {"RuvaruFixScene", "Ruvaru's "},
    {"ShitouHeadiFixScene", "Shitou's "},
}};

// Nothing is returned for an unknown key, which differs from an empty value: "ExpressFixScene" is
// found with "", so PlaceView gives "clinic" and not "ExpressFixScene: clinic".
template <class Pairs>
std::optional<std::string_view> Lookup(const Pairs& pairs, std::string_view key) {
    const auto found = std::ranges::find(pairs, key, &Pairs::value_type::first);
    return found == pairs.end() ? std::nullopt : std::optional(found->second);
}

/// A place by its name; a repair room's view by its patient's; a test chapter's room by its scene.
std::string PlaceView(std::string_view scene, std::string_view camera) {
    for (const Place& place : kPlaces)
        if (place.scene == scene && place.camera == camera)
            return std::string(place.view);
    // The room's camera is looked up before the patient, so a scene that is in no table still gets
    // the readable half of its name. "RuvaruFixScene" with "Gear Camera" gives "Ruvaru's gear
    // train"; a scene "Test" with that camera gives "Test: gear train".
    const std::optional<std::string_view> view = Lookup(kRoomCameras, camera);
    if (!view)
        return fmt::format("{}: {}", scene, camera);
    if (const std::optional<std::string_view> patient = Lookup(kPatients, scene))
        return fmt::format("{}{}", *patient, *view);
    return fmt::format("{}: {}", scene, *view);
}

/// The UF's heaviest look, once it outweighs the others.
std::string UFLook(const Orvane::UFSystem& uf) {
    const std::array<std::pair<const Volume*, std::string_view>, 3> looks{{
        {uf.imageAscillVolume.Get(), "UF view: glyphs"},
        {uf.imageVolume.Get(), "UF view: imagination"},
        {uf.finalVolume.Get(), "UF view: memory"},
    }};
    std::string_view heaviest = "UF view: between looks";
    // A look needs at least half weight to be named. The bar then rises to each winner's weight,
    // and a tie goes to the later entry: 0.4, 0.6 and 0.6 give "UF view: memory", while 0.4, 0.4
    // and 0.2 stay between looks.
    float weight = 0.5f;
    for (const auto& [volume, name] : looks)
        if (volume && volume->weight >= weight)
            std::tie(weight, heaviest) = std::pair(volume->weight, name);
    return std::string(heaviest);
}

/// Whether a flashback or an ending still stands over the view, most of the way in.
bool ShowsAStill(const Orvane::ShockSystem& shock) {
    const auto stills = shock.Object().Get<Orvane::SpriteFlashSystem>();
    const auto still = stills ? stills->targetSpriteRenderer : nullptr;
    return still && still->IsEnabled() && still->Object().IsActive() && still->color.a >= 0.5f;
}

// The first match wins, and an empty result means that no device is in view. The systems' own
// state is asked before the camera table, so an open clue board is named whichever camera is
// active.
std::string DeviceView(std::string_view camera) {
    const auto uf = Orvane::FixSystem::SystemDic().Get<Orvane::UFSystem>();
    if (uf && uf->IsOpen())
        return UFLook(*uf);
    const auto board = Orvane::ClueBoardManager::Instance();
    if (board && board->isBoardOpen)
        return "clue board";
    const auto whack = Orvane::FixSystem::SystemDic().Get<Orvane::FixSystem::WhackMoleSystem>();
    if (whack && whack->IsPlaying())
        return "whack-a-mole";
    // A still is tested before the panel, so a flashback shown while the panel is out counts as
    // the stage view.
    const auto shock = Orvane::FixSystem::SystemDic().Get<Orvane::ShockSystem>();
    if (shock && ShowsAStill(*shock))
        return "stage view";
    // Any offset from the start position counts, so the view is the defibrillator's from the first
    // movement of the panel until it is back exactly where it began.
    if (shock && shock->operationPanel &&
        shock->operationPanel->Transform().LocalPosition() != shock->operationPanelStartPos)
        return "defibrillator";
    for (const auto& [name, view] : kDeviceCameras)
        if (name == camera)
            return std::string(view);
    return "";
}

} // namespace

// With no game manager yet, the game counts as being at the title.
bool IsAtTitle() {
    const auto game = Orvane::GameManager::Instance();
    return !game || !game->state.isInGame;
}

std::string NameOfView() {
    const Ref<VirtualCamera> camera = CameraBrain::ActiveCamera();
    const std::string cameraName = camera ? camera->Object().Name() : "no camera";
    // The last scene in the list gives the name, so at least one scene must be loaded before this
    // is called.
    const std::string scene = Service<World>().Scenes().back()->Address();
    if (IsAtTitle())
        return scene == "ClinicOut" && cameraName == "Camera" ? "title"
                                                              : fmt::format("{}: {}, title", scene, cameraName);
    // A device's name leaves out the scene, and both kinds of name take the suffix: a time scale
    // of exactly 0 turns "clue board" into "clue board, paused". Views at the title have returned
    // already and never get it.
    const std::string device = DeviceView(cameraName);
    return (device.empty() ? PlaceView(scene, cameraName) : device) + (Time::Scale() == 0 ? ", paused" : "");
}

} // namespace Walkthrough
