/*
 * Builds the story's chain by following each chapter to its next, and keeps the names of those
 * reached in step with a file. The constructor reads that file over a default list, and a later
 * save first merges in whatever an earlier read failed to get.
 */
#include "game/loop/ChapterData.h"

#include "engine/core/Fault.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/loop/GameManager.h"
#include "game/storage/DamagedFile.h"
#include "game/storage/SaveFolder.h"

namespace Orvane {

using Utility::ConstRef::ChapterProgressPath;

namespace {

/// None if there is no file, or a damaged one, which is set aside. Throws if the file may be sound but cannot be read.
std::optional<std::vector<std::string>> ReadReachedChapters() {
    if (std::error_code ignored; !exists(ChapterProgressPath(), ignored))
        return std::nullopt;
    try {
        // Other errors than damaged data pass through to the caller's Contain.
        return Utility::JsonUtil::ReadBeanArray<std::string>(ChapterProgressPath());
    } catch (const Engine::DataError& error) {
        SetAsideDamagedFile(ChapterProgressPath(), error.what());
        return std::nullopt;
    }
}

} // namespace

ChapterData::ChapterData() : firstChapter(GameManager::Instance()->firstTalkSo) {
    SaveFolder::Create();
    FollowChain();
    // Set before the read, so that the first chapter is open when there is no file or the read
    // fails.
    if (firstChapter)
        unlockedChapterList = {firstChapter->name};
    // A missing or damaged file counts as read. If the read throws, the list stays as it was and
    // the flag makes the next save try again.
    _hasReadFile = Engine::Contain("The reached chapters were not read", [this] {
        unlockedChapterList = ReadReachedChapters().value_or(unlockedChapterList);
    });
}

void ChapterData::FollowChain() {
    const auto isListed = [this](const ChapterPtr& chapter) {
        return std::ranges::find(chapterList, chapter->name, &TalkSceneSO::name) != chapterList.end();
    };
    // The name check ends a chain that loops: A, B, then A again lists A and B.
    for (ChapterPtr chapter = firstChapter; chapter && !isListed(chapter); chapter = chapter->NextScene())
        chapterList.push_back(chapter);
}

std::optional<std::filesystem::path> ChapterData::TryGetSaveFilePath() {
    for (const std::filesystem::path& save : SaveFolder::NewestFirst()) {
        if (GameManager::Instance()->CanContinueFrom(save))
            return save;
    }
    return std::nullopt;
}

bool ChapterData::IsUnlocked(const std::string& name) const {
    return std::ranges::find(unlockedChapterList, name) != unlockedChapterList.end();
}

void ChapterData::Unlock(const std::string& name) {
    // Keeps each name from being added twice, which the merge below relies on.
    if (!IsUnlocked(name))
        unlockedChapterList.push_back(name);
}

void ChapterData::SaveUnloadChapters() {
    Engine::Contain("The reached chapters were not saved", [this] {
        if (!_hasReadFile) { // It may name chapters that must not be lost.
            // With A and C in memory and A and B in the file, the list becomes A, C, B. If this
            // read throws, the write is not reached and the file stays untouched.
            for (const std::string& name : ReadReachedChapters().value_or(std::vector<std::string>()))
                Unlock(name);
            _hasReadFile = true;
        }
        Utility::JsonUtil::SaveArray(unlockedChapterList, ChapterProgressPath());
    });
}

} // namespace Orvane
