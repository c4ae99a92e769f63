/*
 * Joins the chain of chapters, the reached list and the newest save into the rows of the chapter
 * panel, and passes starts on to the game manager. It stores nothing itself: chapter data comes
 * from the global container at each call, and the saves folder is searched anew for each list and
 * each Continue.
 */
#include "game/loop/ChapterController.h"

#include "engine/core/Format.h"
#include "game/loop/ChapterData.h"
#include "game/loop/GameManager.h"
#include "game/panels/PlayToolPanel.h"
#include "game/storage/SaveFolder.h"
#include "platform/Files.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane {
namespace {

/// A saves folder that cannot be listed hides every save, so the player is told why Continue finds none.
std::optional<std::filesystem::path> NewestSave() {
    try {
        return ChapterData::TryGetSaveFilePath();
    } catch (const Platform::FileError& error) {
        Log::Warning(error.what());
        // The text is localised before formatting, because the error goes into the localised
        // template.
        UI::PlayTool().ShowWarning(
            Engine::Format(Framework::LocalizationKit::LocalizeParam("l10n.savesUnreadable"), error.what()));
        // From here on, an unreadable folder is handled like one without saves.
        return std::nullopt;
    }
}

} // namespace

ChapterData& ChapterController::ChapterData() const {
    // Within this class the plain name means this method, so the type needs its namespace.
    auto* data = GlobalDataContainer::Instance().GetData<Orvane::ChapterData>();
    if (!data)
        throw std::logic_error("The chapter data could not be made");
    return *data;
}

std::vector<ChapterVo> ChapterController::GetChapterList() const {
    const Orvane::ChapterData& data = ChapterData();
    // The mark rests on the save's file name, compared with the chapters' names below.
    const std::string markedChapter = ParseChapterTitle(NewestSave().value_or(""));
    std::vector<ChapterVo> rows;
    for (const ChapterPtr& chapter : data.chapterList) {
        const bool hasSaveFile = chapter->name == markedChapter;
        // A save may belong to a chapter missing from the reached list, for instance after a
        // damaged list was set aside. With A, B and C in the chain, A reached and the save in C,
        // the rows are A and C.
        if (hasSaveFile || data.IsUnlocked(chapter->name))
            rows.push_back(
                {chapter->title, chapter->chapter, chapter->description, chapter->coverPic, hasSaveFile, chapter});
    }
    return rows;
}

void ChapterController::StartWithChapter(const ChapterVo& chapterVo) const {
    GameManager::Instance()->StartWithLevel(chapterVo.chapterSo);
}

void ChapterController::StartWithSaveFile() const {
    // Searched again here, so the save loaded is the newest at this moment, even if the list was
    // built earlier.
    if (const std::optional<std::filesystem::path> save = NewestSave())
        GameManager::Instance()->StartWithSaveFile(*save);
    else
        Log::Error("未找到存档");
}

void ChapterController::UnlockChapter(const TalkSceneSO& chapterSo) const {
    Orvane::ChapterData& data = ChapterData();
    data.Unlock(chapterSo.name);
    data.SaveUnloadChapters(); // Also when it is not new, in case an earlier write failed.
}

std::string ChapterController::ParseChapterTitle(const std::filesystem::path& filePath) {
    return SaveFolder::ChapterOf(filePath);
}

} // namespace Orvane
