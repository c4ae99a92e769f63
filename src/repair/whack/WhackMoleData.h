// A whack-a-mole level: its batches of moles, the pauses between them, and the conveyor's rules and products if it
// has a conveyor. Levels are assets under "WhackMoleData/"; one that the game could not finish does not load.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/core/Random.h"
#include "repair/whack/CheckRule.h"

#include <optional>
#include <vector>

namespace Orvane::FixSystem {

struct WhackMoleBatch {
    int moleNum = 1;
    Vec2 durationRange{0, 1}; ///< Each mole lights at a random time in it, in seconds after the batch starts.

    REFLECT(WhackMoleBatch, (), moleNum, durationRange);
};

struct WhackMoleData {
    static constexpr Engine::AssetKind kAssetKind{".asset.json", "WhackMoleData"};

    /// Throws when the level breaks a limit; the message names the file.
    static std::shared_ptr<WhackMoleData> Load(const Engine::AssetFile& file);
    /// What makes the level unplayable, if anything.
    std::optional<std::string> FindFault() const;

    /// Past the end of `batches`, the last.
    const WhackMoleBatch& GetBatch(int index) const;
    /// Seconds.
    float GetBatchGap(Engine::Random::Stream& random) const;
    bool HasPipeline() const { return !checkRules.empty(); }
    int TotalMoleNum() const;

    float moleExistTime = 1; ///< Seconds a lit mole waits to be hit.
    int flickerFreq = 10;    ///< Kept for the level files; nothing reads it.
    Vec2 batchDuration{2, 3};
    int totalBatchNum = 5;
    std::vector<WhackMoleBatch> batches;
    std::vector<CheckRule> checkRules;
    std::vector<CheckData> checkDatas;
    bool isAddVerifyCode = false; ///< A slider check after every batch but the last.
    std::string file;             ///< Where it was read from, for the messages.

    REFLECT(WhackMoleData, (), moleExistTime, flickerFreq, batchDuration, totalBatchNum, batches, checkRules,
            checkDatas, isAddVerifyCode);
};

} // namespace Orvane::FixSystem
