#include "game/loop/ChapterData.h"

#include "engine/core/Fault.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/loop/GameManager.h"
#include "game/storage/DamagedFile.h"
#include "game/storage/SaveFolder.h"

namespace Orvane {

using Utility::ConstRef::ChapterProgressPath;

ChapterData::ChapterData() : firstChapter(GameManager::Instance()->firstTalkSo) {
    SaveFolder::Create();
    FollowChain();
    if (firstChapter)
        unlockedChapterList = {firstChapter->name};
    ReadUnlocked();
}

void ChapterData::FollowChain() {
    const auto isListed = [this](const ChapterPtr& chapter) {
        return std::ranges::find(chapterList, chapter->name, &TalkSceneSO::name) != chapterList.end();
    };
    for (ChapterPtr chapter = firstChapter; chapter && !isListed(chapter); chapter = chapter->NextScene())
        chapterList.push_back(chapter);
}

void ChapterData::ReadUnlocked() {
    if (std::error_code ignored; !exists(ChapterProgressPath(), ignored))
        return;
    try {
        unlockedChapterList = Utility::JsonUtil::ReadBeanArray<std::string>(ChapterProgressPath());
    } catch (const std::runtime_error& error) {
        SetAsideDamagedFile(ChapterProgressPath(), error.what());
    }
}

std::optional<std::filesystem::path> ChapterData::TryGetSaveFilePath() {
    for (const std::filesystem::path& save : SaveFolder::NewestFirst()) {
        if (GameManager::Instance()->CanContinueFrom(save))
            return save;
    }
    return std::nullopt;
}

bool ChapterData::IsUnlocked(const TalkSceneSO& chapter) const {
    return std::ranges::find(unlockedChapterList, chapter.name) != unlockedChapterList.end();
}

void ChapterData::SaveUnloadChapters() const {
    Engine::Contain("The reached chapters were not saved",
                    [this] { Utility::JsonUtil::SaveArray(unlockedChapterList, ChapterProgressPath()); });
}

} // namespace Orvane
