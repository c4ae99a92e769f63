/*
 * Runs a game from StartWhack to its results. StartWhack checks the level against the board, drops
 * a game still running, resets the shared flags and starts the moles and, if the level has rules,
 * the conveyor. Their two ends come back through OnMolesDone and OnPipelineDone in either order,
 * and EndIfDone acts on the later one. _hasEnded guards that step and, with the handler, tells
 * whether a game is playing.
 */
#include "repair/whack/WhackMoleSystem.h"

#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "game/storage/StorageSystem.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/whack/PipelineSystem.h"
#include "repair/whack/VerificationCodeSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvane::FixSystem {
namespace {

void SetResult(std::string_view name, int value) {
    if (const auto storage = StorageSystem::Instance())
        storage->SetValue(std::string(WhackMoleSystem::kResultPrefix) + std::string(name), static_cast<float>(value));
}

} // namespace

void WhackMoleSystem::OnWake() {
    _bodyModuleSystem = Object().Get<BodyModuleSystem>();
    SystemDic().Register<WhackMoleSystem>(this);
}

void WhackMoleSystem::OnDestroy() {
    // Another system may have been registered since; its entry must survive the end of this one.
    if (SystemDic().Get<WhackMoleSystem>() == Ref<WhackMoleSystem>(this))
        SystemDic().Unregister<WhackMoleSystem>();
}

// Gathers the moles once and keeps the list. The optional tells "not gathered yet" from "gathered
// and empty", so a board without moles isn't searched again, and modules that join the board later
// are not seen.
const std::vector<std::pair<std::string, Ref<MoleModule>>>& WhackMoleSystem::MoleModules() {
    if (_moleModules)
        return *_moleModules;
    _moleModules.emplace();
    if (!_bodyModuleSystem)
        return *_moleModules;
    for (const Ref<BodyModule>& module : _bodyModuleSystem->BodyModules()) {
        const Ref<MoleModule> mole = module ? module->Object().Get<MoleModule>() : nullptr;
        if (!mole)
            continue;
        const std::string& name = mole->data.moduleName;
        // The first mole of a name stays in the list. A repeated name is only noted here, and
        // FindStartFault then refuses every level on this board.
        if (std::ranges::any_of(*_moleModules, [&](const auto& entry) { return entry.first == name; }))
            _twiceNamed.push_back(name);
        else
            _moleModules->emplace_back(name, mole);
    }
    return *_moleModules;
}

std::optional<std::string> WhackMoleSystem::FindStartFault(const WhackMoleData& level) {
    // Must come before the look at _twiceNamed, which MoleModules fills on its first call.
    const int moleCount = static_cast<int>(MoleModules().size());
    if (!_twiceNamed.empty())
        return fmt::format("the board has two moles named {}", _twiceNamed.front());
    // Walks the batches that will be played, not those listed: with batches of 4 and 9 moles and
    // totalBatchNum 1, a board of 6 moles is enough.
    for (int index = 0; index < level.totalBatchNum; ++index)
        if (level.GetBatch(index).moleNum > moleCount)
            return fmt::format("batch {} lights {} moles, and the board has {}", index, level.GetBatch(index).moleNum,
                               moleCount);
    if (level.HasPipeline() && !pipelineSystem)
        return "the level has a conveyor, and the board has none";
    // Without products the conveyor could never finish, and neither could the game.
    if (level.HasPipeline() && !PipelineFactory::HasTemplate())
        return "the conveyor has no products to send, since " + PipelineFactory::TemplateFile() + " is missing";
    return std::nullopt;
}

void WhackMoleSystem::StartWhack(std::shared_ptr<const WhackMoleData> level) {
    if (!level)
        return;
    // Checked before the running game is touched, so a refused level leaves that game playing.
    if (const auto fault = FindStartFault(*level)) {
        Log::Error(level->file + ": the whack-a-mole game cannot start: " + *fault);
        return;
    }
    if (IsPlaying()) {
        Log::Warning("A whack-a-mole game started while another ran; the earlier one ends without results");
        Abandon();
    }
    _data = std::move(level);
    _hasEnded = false;
    _molesDone = false;
    // Without a conveyor its half counts as finished from the start, and the end of the moles
    // alone ends the game.
    _pipelineDone = !_data->HasPipeline();
    // Has to precede the new handler, whose constructor already hands the stream to every batch.
    _random.Restart();
    if (verificationCodeSystem)
        verificationCodeSystem->RestartChance();
    // Keeping the last game here frees the one before it.
    _endedHandler = std::move(_whackMoleHandler);
    _whackMoleHandler = std::make_unique<WhackMoleHandler>(*this, _data, _random);
    // Connected before Start, so that no signal of the game can be missed.
    _whackMoleHandler->OnBatchEnd.Connect(*this, &WhackMoleSystem::OnBatchEnd);
    _whackMoleHandler->OnGameEnd.Connect(*this, &WhackMoleSystem::OnMolesDone);
    _whackMoleHandler->Start();
    if (_data->HasPipeline()) {
        // pipelineSystem is set here, since FindStartFault refuses a level with rules on a board
        // without a conveyor.
        pipelineSystem->Init(_data->checkRules, _data->checkDatas);
        _pipelineEnd = pipelineSystem->OnGameEnd.Connect(*this, &WhackMoleSystem::OnPipelineDone);
    }
}

// Ends the running game without results or end node; there must be a handler. The conveyor is
// disconnected first, so that its late end can't count for the next game.
void WhackMoleSystem::Abandon() {
    _pipelineEnd.Disconnect();
    _whackMoleHandler->EndWhackGame();
    if (verificationCodeSystem)
        verificationCodeSystem->Hide();
    _hasEnded = true;
}

void WhackMoleSystem::StartAllFlicker() {
    for (const auto& [name, mole] : MoleModules())
        if (mole)
            mole->StartFlicker();
}

void WhackMoleSystem::StopAllFlicker() {
    for (const auto& [name, mole] : MoleModules())
        if (mole)
            mole->StopFlicker();
}

void WhackMoleSystem::OnBatchEnd() {
    if (_data->isAddVerifyCode && verificationCodeSystem)
        verificationCodeSystem->StartVerification();
}

void WhackMoleSystem::OnMolesDone() {
    _molesDone = true;
    EndIfDone();
}

void WhackMoleSystem::OnPipelineDone() {
    _pipelineDone = true;
    _pipelineEnd.Disconnect();
    EndIfDone();
}

// Called at the end of each half. If the moles finish first, _pipelineDone is still false and
// nothing happens; the conveyor's end then calls again and gets through. _hasEnded keeps the
// results from being written twice.
void WhackMoleSystem::EndIfDone() {
    if (_hasEnded || !_molesDone || !_pipelineDone)
        return;
    // Set before the end node starts: that node may call StartWhack, which would otherwise take
    // this game for a running one and abandon it.
    _hasEnded = true;
    _pipelineEnd.Disconnect();
    _whackMoleHandler->EndWhackGame();
    if (verificationCodeSystem)
        verificationCodeSystem->Hide();
    WriteResults();
    // Comes last, because a game started from the node replaces _data and the handler that
    // WriteResults reads.
    StartNodeIfDialogue(std::string(kEndNode));
}

void WhackMoleSystem::WriteResults() const {
    const WhackMoleRes& res = _whackMoleHandler->res;
    Log::Info(fmt::format("结果：共计{}个，成功击中{}个", res.totalMoleNum, res.hitMoleNum));
    SetResult("totalMoleNum", res.totalMoleNum);
    SetResult("hitMoleNum", res.hitMoleNum);
    // Without a conveyor the three product values in the storage stay as they were.
    if (!_data->HasPipeline())
        return;
    const PipelineRes& belt = pipelineSystem->res;
    Log::Info(
        fmt::format("流水线结果：共计{}个，成功{}个，失败{}个", belt.totalProductNum, belt.successNum, belt.failNum));
    SetResult("totalProductNum", belt.totalProductNum);
    SetResult("successNum", belt.successNum);
    SetResult("failNum", belt.failNum);
}

} // namespace Orvane::FixSystem
