#include "game/loop/TalkSceneSO.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/script/Project.h"
#include "engine/script/compiler/Compiler.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

using Engine::Script::Project;

/// Loading the project has logged all of its errors; the player is shown the first.
std::string FaultOfDialogue(const Engine::DataNode& chapter) {
    const std::optional<Engine::DataNode> address = chapter.Find("quindleProject");
    if (!address || address->IsNull())
        return "the chapter names no dialogue";
    const std::optional<Engine::AssetFile> folder = Engine::Assets::Locate(Project::kAssetKind, address->AsText());
    if (!folder)
        return fmt::format("there is no dialogue \"{}\"", address->AsText());
    try {
        const std::vector<std::string> errors = Engine::Script::Compile(*folder).errors;
        if (!errors.empty())
            return errors.front();
    } catch (const std::exception& error) {
        return error.what();
    }
    return fmt::format("the dialogue \"{}\" cannot be loaded", address->AsText());
}

} // namespace

ChapterPtr TalkSceneSO::Load(const Engine::AssetFile& file) {
    const Engine::DataDocument document = file.ReadDocument();
    auto chapter = std::make_shared<TalkSceneSO>(Engine::Read<TalkSceneSO>(Engine::DataNode(document)));
    chapter->name = std::filesystem::path(file.address).filename();
    if (!chapter->quindleProject)
        chapter->dialogueFault = FaultOfDialogue(Engine::DataNode(document));
    return chapter;
}

ChapterPtr TalkSceneSO::NextScene() const {
    // By the address under which all chapters were loaded at the start, so that it is not read again.
    return nextScene.empty() ? nullptr
                             : Engine::Assets::Load<TalkSceneSO>(std::string(kAssetKind.folder) + '/' + nextScene);
}

} // namespace Orvane
