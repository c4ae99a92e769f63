/*
 * Turns a level asset into a checked WhackMoleData. Load parses the document and passes the result
 * through FindFault, which returns the first broken limit as text; Load makes that an exception,
 * so its callers get a level within the limits or none. GetBatch and TotalMoleNum lean on those
 * limits and don't check again.
 */
#include "repair/whack/WhackMoleData.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Orvane::FixSystem {
namespace {

/// A game makes every batch at its start, so a level may not ask for more than a player could ever sit through.
constexpr int kMostBatches = 1000;

// Equal ends pass, so a level can ask for a fixed time with {2, 2}.
bool IsRange(Vec2 range) {
    return range.x <= range.y;
}

std::optional<std::string> FindRuleFault(const CheckRule& rule, std::size_t index) {
    if (rule.productNum < 1)
        return fmt::format("rule {} sends no products", index);
    if (!IsRange(rule.duration))
        return fmt::format("the duration of rule {} is not a range", index);
    if (rule.isColorLimited && !IsRuleColor(rule.colorName))
        return fmt::format("rule {} asks for the colour \"{}\", which has no tint", index, rule.colorName);
    return std::nullopt;
}

/// The batches past the listed ones repeat the last, so the sum needs no walk over every batch.
std::int64_t CountMoles(const std::vector<WhackMoleBatch>& batches, int totalBatchNum) {
    // 64 bits, because the sum is compared with the limit of int only afterwards: 1000 batches of
    // the largest int still fit.
    std::int64_t total = 0;
    // Listed batches past totalBatchNum are not played and so not counted. The max keeps a
    // negative total from turning into a huge unsigned number.
    const auto listed = std::min<std::size_t>(batches.size(), static_cast<std::size_t>(std::max(totalBatchNum, 0)));
    for (std::size_t i = 0; i < listed; ++i)
        total += batches[i].moleNum;
    // With batches of 3 and 5 moles and totalBatchNum 5, listed is 2 and repeated is 3, so the
    // total is 3 + 5 + 3 * 5 = 23.
    const std::int64_t repeated = std::max<std::int64_t>(totalBatchNum - static_cast<std::int64_t>(listed), 0);
    if (!batches.empty())
        total += repeated * batches.back().moleNum;
    return total;
}

} // namespace

std::shared_ptr<WhackMoleData> WhackMoleData::Load(const Engine::AssetFile& file) {
    const Engine::DataDocument document = file.ReadDocument();
    auto data = std::make_shared<WhackMoleData>(Engine::Read<WhackMoleData>(Engine::DataNode(document)));
    if (const auto fault = data->FindFault())
        throw std::invalid_argument(fmt::format("{}: {}", file.name, *fault));
    // Not a reflected field, so reading the document leaves it empty.
    data->file = file.name;
    return data;
}

std::optional<std::string> WhackMoleData::FindFault() const {
    if (totalBatchNum < 1)
        return "the level has no batch";
    if (totalBatchNum > kMostBatches)
        return fmt::format("the level plays {} batches, and a game has at most {}", totalBatchNum, kMostBatches);
    if (batches.empty())
        return "the level lists no batches";
    if (!IsRange(batchDuration))
        return "the pause between batches is not a range";
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].moleNum < 1)
            return fmt::format("batch {} has no moles", i);
        if (!IsRange(batches[i].durationRange))
            return fmt::format("the duration of batch {} is not a range", i);
    }
    for (std::size_t i = 0; i < checkRules.size(); ++i)
        if (auto fault = FindRuleFault(checkRules[i], i))
            return fault;
    if (HasPipeline() && checkDatas.empty())
        return "the conveyor has rules but no products";
    // TotalMoleNum narrows the same sum to int, and this limit keeps that cast exact.
    if (CountMoles(batches, totalBatchNum) > std::numeric_limits<int>::max())
        return "the level has more moles than can be counted";
    return std::nullopt;
}

const WhackMoleBatch& WhackMoleData::GetBatch(int index) const {
    // With two batches, index 4 gives batch 1. The list must not be empty, or size() - 1 would
    // wrap around; FindFault sees to that.
    return batches.at(std::clamp<std::size_t>(index, 0, batches.size() - 1));
}

float WhackMoleData::GetBatchGap(Engine::Random::Stream& random) const {
    return random.Range(batchDuration.x, batchDuration.y);
}

int WhackMoleData::TotalMoleNum() const {
    return static_cast<int>(CountMoles(batches, totalBatchNum));
}

} // namespace Orvane::FixSystem
