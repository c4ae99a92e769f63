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

#include <array>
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

/// The UF's heaviest look, once it outweighs the others.
std::string UFLook(const Orvane::UFSystem& uf) {
    const std::array<std::pair<const Volume*, std::string_view>, 3> looks{{
        {uf.imageAscillVolume.Get(), "UF view: glyphs"},
        {uf.imageVolume.Get(), "UF view: imagination"},
        {uf.finalVolume.Get(), "UF view: memory"},
    }};
    std::string_view heaviest = "UF view: between looks";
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
    const auto shock = Orvane::FixSystem::SystemDic().Get<Orvane::ShockSystem>();
    if (shock && ShowsAStill(*shock))
        return "stage view";
    if (shock && shock->operationPanel &&
        shock->operationPanel->Transform().LocalPosition() != shock->operationPanelStartPos)
        return "defibrillator";
    for (const auto& [name, view] : kDeviceCameras)
        if (name == camera)
            return std::string(view);
    return "";
}

} // namespace

bool IsAtTitle() {
    const auto game = Orvane::GameManager::Instance();
    return !game || !game->state.isInGame;
}

std::string NameOfView() {
    const Ref<VirtualCamera> camera = CameraBrain::ActiveCamera();
    const std::string cameraName = camera ? camera->Object().Name() : "no camera";
    const std::string device = IsAtTitle() ? "" : DeviceView(cameraName);
    const std::string view =
        device.empty() ? fmt::format("{}: {}", Service<World>().Scenes().back()->Address(), cameraName) : device;
    return view + (IsAtTitle() ? ", title" : Time::Scale() == 0 ? ", paused" : "");
}

} // namespace Walkthrough
