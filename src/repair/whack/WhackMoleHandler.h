// One whack-a-mole game: its batches one after another with a random pause between them, and the tally of moles
// lit and hit. Its batch and pause run on the game's system and end with it; `EndWhackGame` stops them early. The
// system owns the handler, the handler its batches.
#pragma once

#include "framework/actions/IActionController.h"
#include "repair/whack/WhackMoleBatchHandler.h"

#include <memory>
#include <vector>

namespace Orvane::FixSystem {

class WhackMoleSystem;

struct WhackMoleRes {
    int totalMoleBatch = 0;
    int failBatchNum = 0; ///< Nothing counts it.
    int passBatchNum = 0;
    int totalMoleNum = 0;
    int hitMoleNum = 0;
};

class WhackMoleHandler final : public Engine::Tracked {
public:
    /// `level` must outlive the game, and `random`, the stream its timings and mole order come from, too.
    WhackMoleHandler(WhackMoleSystem& system, std::shared_ptr<const WhackMoleData> level,
                     Engine::Random::Stream& random);

    /// Puts the moles in game mode and runs the first batch.
    void Start();
    /// Stops the batch or pause that runs, and the moles' waiting look.
    void EndWhackGame();

    bool IsRunning() const { return _controller != nullptr; }
    WhackMoleRes res;
    /// After every batch but the last.
    Signal<> OnBatchEnd;
    /// After the last batch.
    Signal<> OnGameEnd;

private:
    void OnBatchFinished(int hits);
    void Run(Kit::ActionPtr action);

    Ref<WhackMoleSystem> _system;
    std::shared_ptr<const WhackMoleData> _data;
    Engine::Random::Stream* _random;
    Kit::ControllerPtr _controller;
    int _batchIdx = 0;
    std::vector<Ref<MoleModule>> _moleModules;
    std::vector<std::unique_ptr<WhackMoleBatchHandler>> _batchHandlers;
};

} // namespace Orvane::FixSystem
