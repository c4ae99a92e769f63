// One chapter of the story: "SceneSO/<name>.chapter.json". Its name stands for it in saves and in the list of reached
// chapters, so it holds no "_" and never changes.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/core/Reflect.h"

#include <memory>
#include <string>

namespace Engine {
struct Sprite;
namespace Script {
struct Project;
}
} // namespace Engine

namespace Orvane {

struct TalkSceneSO {
    static constexpr Engine::AssetKind kAssetKind{".chapter.json", "SceneSO"};
    static std::shared_ptr<TalkSceneSO> Load(const Engine::AssetFile& file);

    /// Null after the last chapter.
    std::shared_ptr<TalkSceneSO> NextScene() const;

    std::string name;      ///< Taken from the file's.
    std::string nextScene; ///< A name, since the chain may lead back to an earlier chapter.
    std::shared_ptr<Engine::Script::Project> quindleProject;
    std::string firstSceneName;
    /// Why there is no `quindleProject`, such as the first mistake in its scripts, with file and line.
    std::string dialogueFault;

    // For the chapter panel.
    std::string title;
    std::string description;
    std::shared_ptr<Engine::Sprite> coverPic;
    std::string chapter;

    REFLECT(TalkSceneSO, (), nextScene, quindleProject, firstSceneName, title, description, coverPic, chapter);
};

using ChapterPtr = std::shared_ptr<TalkSceneSO>;

} // namespace Orvane
