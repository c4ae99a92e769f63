// Plays a script's statements on one run of the real game, through pointer and key events alone. It owns that run.
#pragma once

#include "walkthroughs/runner/Conditions.h"
#include "walkthroughs/runner/Restless.h"
#include "walkthroughs/runner/Stopwatch.h"

namespace Walkthrough {

struct Setup {
    Engine::ApplicationOptions application;
    int framesPerSecond = 60;
    std::filesystem::path shotsFolder;      ///< Empty: "shot" draws nothing.
    std::filesystem::path albumFolder;      ///< Where "remember" keeps pictures across restarts.
    std::filesystem::path checkpointFolder; ///< If not empty, each "checkpoint" copies the data folder into it.
    int measureEvery = 0;              ///< Frames from one that is drawn and timed to the next; 0 measures nothing.
    std::filesystem::path samplesFile; ///< Where a measured run adds its samples.
    int restarts = 0;                  ///< How many came before this run.
    int checkpoint = 0;                ///< The checkpoint that this run resumed from, counting from 1; 0 if none.
};

class Player {
public:
    explicit Player(Setup setup);

    /// Throws Failure. The game starts with the first statement that needs it.
    void Play(const Statement& statement);
    /// Plays the statement only if it is one that lasts beyond a restart.
    void Recall(const Statement& statement);
    /// Quits the game in an orderly way. Gives the problems that this logged.
    std::string Finish();
    /// Where the game stands, for a failure's message; also leaves the picture "failed" among the shots.
    std::string Report();

private:
    struct Verb;
    static const Verb& FindVerb(const std::string& name);

    // The settings.
    void SetLanguage(Words& words);
    void SetFramesPerSecond(Words& words);
    void SetPatience(Words& words);
    void SetReading(Words& words);
    void Allow(Words& words);

    // The hands.
    void Click(Words& words);
    void Press(Words& words);
    void Move(Words& words);
    void Release(Words& words);
    void Drag(Words& words);
    void Slide(Words& words);
    void TapKey(Words& words);
    void HoldKey(Words& words);
    void TurnWheel(Words& words);
    void LoseFocus(Words& words);
    void Choose(Words& words);
    void Fidget(Words& words);

    // The eyes.
    void Pass(Words& words);
    void Wait(Words& words);
    void Read(Words& words);
    void Expect(Words& words);
    void Shot(Words& words);
    void Remember(Words& words);
    void Recognize(Words& words);
    void Checkpoint(Words& words);

    void StartGame();
    void Await(const Condition& condition, bool reading);
    Engine::Vec2 AwaitTarget(const std::string& target, bool mustHit);
    void CheckLog();
    void CheckTexts();
    void WriteShot(const std::string& name);
    Condition TakeCondition(Words& words);

    Setup _setup;
    Testing::LogRecord _log;
    std::optional<Stopwatch> _stopwatch; // Its window must outlive the run.
    Testing::HeadlessRun _run;
    std::optional<Memory> _memory; // Set while the game runs.
    std::vector<std::string> _allowed;
    std::string _checkedLine;
    std::filesystem::path _statementFolder;
    double _patience = 60;
    bool _readsByHand = true;
    int _bursts = 0;
    int _restlessFrames = 0;
};

} // namespace Walkthrough
