// What the chapter panel shows and starts: the chapters reached, a start at one of them, and continuing.
#pragma once

#include "framework/singleton/Singleton.h"
#include "game/loop/TalkSceneSO.h"

#include <filesystem>
#include <vector>

namespace Orvane {

class ChapterData;

/// One row of the chapter panel.
struct ChapterVo {
    std::string title;
    std::string chapter;
    std::string desc;
    std::shared_ptr<Engine::Sprite> pic;
    bool hasSaveFile = false; ///< The save that Continue would load belongs to this chapter.
    ChapterPtr chapterSo;
};

class ChapterController final : public Kit::Singleton<ChapterController> {
public:
    Orvane::ChapterData& ChapterData() const;

    /// In the order of the story. The chapter of the marked save always has a row. A saves folder that cannot be
    /// listed is said in the warning window, here and in StartWithSaveFile.
    std::vector<ChapterVo> GetChapterList() const;
    void StartWithChapter(const ChapterVo& chapterVo) const;
    /// Continues from the newest save that loads. With none it logs an error, and the title stays.
    void StartWithSaveFile() const;
    void UnlockChapter(const TalkSceneSO& chapterSo) const;

    /// The chapter that a save file's name gives.
    static std::string ParseChapterTitle(const std::filesystem::path& filePath);
};

} // namespace Orvane
