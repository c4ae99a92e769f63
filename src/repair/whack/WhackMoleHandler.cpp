/*
 * Plays the batches of one game as a chain. The constructor makes a handler for every batch and
 * listens for its end; Start runs the first, and each end arrives in OnBatchFinished, which adds
 * the hits and either announces the end of the game or queues a pause and the next batch. One
 * controller holds whatever runs at the moment, so stopping that stops the chain.
 */
#include "repair/whack/WhackMoleHandler.h"

#include "framework/actions/ActionKit.h"
#include "repair/whack/WhackMoleSystem.h"

namespace Orvane::FixSystem {

WhackMoleHandler::WhackMoleHandler(WhackMoleSystem& system, std::shared_ptr<const WhackMoleData> level,
                                   Engine::Random::Stream& random)
    : _system(&system), _data(std::move(level)), _random(&random) {
    for (const auto& [name, mole] : system.MoleModules())
        _moleModules.push_back(mole);
    for (int index = 0; index < _data->totalBatchNum; ++index) {
        auto& batch =
            *_batchHandlers.emplace_back(std::make_unique<WhackMoleBatchHandler>(_moleModules, *_data, index, random));
        batch.OnBatchEnd.Connect(*this, &WhackMoleHandler::OnBatchFinished);
    }
    res.totalMoleBatch = _data->totalBatchNum;
    res.totalMoleNum = _data->TotalMoleNum();
}

void WhackMoleHandler::Start() {
    for (const Ref<MoleModule>& mole : _moleModules)
        mole->isInMoleGame = true;
    _system->StartAllFlicker();
    // There is a first batch because a loaded level has at least one. The routine may hold a
    // reference, as the batch lives behind a unique_ptr for as long as this handler.
    WhackMoleBatchHandler& first = *_batchHandlers.front();
    Run(Kit::ActionKit::Routine([&first] { return first.StartBatch(); }));
}

void WhackMoleHandler::Run(Kit::ActionPtr action) {
    _controller = action->Start(_system);
}

void WhackMoleHandler::OnBatchFinished(int hits) {
    res.hitMoleNum += hits;
    ++res.passBatchNum;
    ++_batchIdx;
    // Cleared before the signals go out: the system answers OnGameEnd with EndWhackGame, which
    // must not deinit the action whose batch is just reporting its end.
    _controller = nullptr;
    if (_batchIdx >= _data->totalBatchNum) {
        OnGameEnd.Emit();
        return;
    }
    OnBatchEnd.Emit();
    WhackMoleBatchHandler& next = *_batchHandlers[static_cast<std::size_t>(_batchIdx)];
    const auto pauseAndBatch = Kit::ActionKit::Sequence();
    pauseAndBatch->Delay([data = _data, random = _random] { return data->GetBatchGap(*random); });
    pauseAndBatch->Routine([&next] { return next.StartBatch(); });
    Run(pauseAndBatch);
}

void WhackMoleHandler::EndWhackGame() {
    if (_system)
        _system->StopAllFlicker();
    // The member is emptied before Deinit runs, so a second call finds nothing to stop.
    if (_controller)
        std::exchange(_controller, nullptr)->Deinit();
}

} // namespace Orvane::FixSystem
