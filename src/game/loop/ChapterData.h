// The chain of chapters, and those that the player has reached, which "chapter.json" keeps between runs.
// It is made once, on first use, after the persistent scene has woken.
#pragma once

#include "engine/core/TypeInfo.h"
#include "game/loop/GlobalDataContainer.h"
#include "game/loop/TalkSceneSO.h"

#include <optional>
#include <vector>

namespace Orvane {

class ChapterData {
public:
    /// A damaged "chapter.json" is set aside.
    ChapterData();

    /// The newest save that would load. Each newer one is logged, and left as it is. Throws Platform::FileError if
    /// the saves folder cannot be listed.
    static std::optional<std::filesystem::path> TryGetSaveFilePath();

    bool IsUnlocked(const std::string& name) const;
    void Unlock(const std::string& name);
    /// Writes the reached chapters. A failure is logged; the list still holds for this run.
    void SaveUnloadChapters();

    ChapterPtr firstChapter;
    std::vector<ChapterPtr> chapterList; ///< In the order of the story.
    std::vector<std::string> unlockedChapterList;

    static void Annotate(Engine::TypeInfo& type) { type.Annotate(GlobalDataAttribute{}); }

private:
    void FollowChain();

    bool _hasReadFile = false;
};

} // namespace Orvane
