#include "game/loop/TalkSceneSO.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/script/Project.h"

namespace Orvane {

ChapterPtr TalkSceneSO::Load(const Engine::AssetFile& file) {
    const Engine::DataDocument document = file.ReadDocument();
    auto chapter = std::make_shared<TalkSceneSO>(Engine::Read<TalkSceneSO>(Engine::DataNode(document)));
    chapter->name = std::filesystem::path(file.address).filename();
    return chapter;
}

ChapterPtr TalkSceneSO::NextScene() const {
    // By the address under which all chapters were loaded at the start, so that it is not read again.
    return nextScene.empty() ? nullptr
                             : Engine::Assets::Load<TalkSceneSO>(std::string(kAssetKind.folder) + '/' + nextScene);
}

} // namespace Orvane
