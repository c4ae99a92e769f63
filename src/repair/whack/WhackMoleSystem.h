// The whack-a-mole game on the board: it finds the board's mole modules, runs one game at a time from a level, opens
// the slider check between batches if the level asks, and runs the conveyor if the level has rules. A game ends once,
// when its last batch and its conveyor have both finished: then the results go to "$whackRes." and the dialogue
// node "打地鼠结束" starts. It stands on the board's object and is filed in the repair registry; the scene owns the
// conveyor and the check, the system owns the game.
#pragma once

#include "repair/whack/WhackMoleHandler.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::FixSystem {

class BodyModuleSystem;
class PipelineSystem;
class VerificationCodeSystem;

class WhackMoleSystem final : public Component {
public:
    static constexpr std::string_view kEndNode = "打地鼠结束";
    static constexpr std::string_view kResultPrefix = "$whackRes.";

    /// Refuses, with an error, a level that the board's moles cannot play; without a level it does nothing. Each game
    /// draws from the start of its streams, so that a game continued from a save plays as it did when played through.
    void StartWhack(std::shared_ptr<const WhackMoleData> level);
    void StartAllFlicker();
    void StopAllFlicker();

    /// By module name, in the board's order; made from the group shown at the first use.
    const std::vector<std::pair<std::string, Ref<MoleModule>>>& MoleModules();
    /// Null when no game has run.
    const WhackMoleHandler* CurrentGame() const { return _whackMoleHandler.get(); }
    bool IsPlaying() const { return _whackMoleHandler && !_hasEnded; }

    Ref<PipelineSystem> pipelineSystem;
    Ref<VerificationCodeSystem> verificationCodeSystem;

    REFLECT(WhackMoleSystem, (), pipelineSystem, verificationCodeSystem);

private:
    void OnWake() override;
    void OnDestroy() override;
    std::optional<std::string> FindStartFault(const WhackMoleData& level);
    void Abandon();
    void OnBatchEnd();
    void OnMolesDone();
    void OnPipelineDone();
    void EndIfDone();
    void WriteResults() const;

    Ref<BodyModuleSystem> _bodyModuleSystem;
    /// The games' own chance, so that what the moles do stays the same however much the lines before drew; restarted
    /// with each game.
    Engine::Random::Stream _random{"whack-a-mole"};
    std::shared_ptr<const WhackMoleData> _data;
    std::unique_ptr<WhackMoleHandler> _whackMoleHandler;
    /// The game before: its end may be what starts the next one, from inside its own last batch.
    std::unique_ptr<WhackMoleHandler> _endedHandler;
    std::optional<std::vector<std::pair<std::string, Ref<MoleModule>>>> _moleModules;
    std::vector<std::string> _twiceNamed;
    Engine::Connection _pipelineEnd;
    bool _molesDone = false;
    bool _pipelineDone = false;
    bool _hasEnded = false;
};

} // namespace Orvane::FixSystem
