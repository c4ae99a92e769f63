/*
 * Plays a script's statements against the headless game. `Play` finds the verb by its first word,
 * starts the game at the first statement that is no setting, and hands the verb the remaining
 * words. Verbs that wait do so through `Await`, which runs frames until a condition holds and
 * checks the log and the texts on the way. What goes wrong is thrown as `Failure`; `Report` then
 * describes the state, while `Finish` ends a run. `_memory` is empty until the game starts, and
 * doubles as the sign that it has.
 */
#include "walkthroughs/runner/Player.h"

#include "app/Startup.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"
#include "platform/Files.h"
#include "walkthroughs/runner/Keys.h"
#include "walkthroughs/runner/Sight.h"

#include <fmt/format.h>

#include <iostream>

namespace Walkthrough {
namespace {

using Engine::Key;
using Engine::Vec2;

constexpr double kGlideSeconds = 0.4;
constexpr double kSecondsBetweenTaps = 0.15;

Key TakeKey(Words& words) {
    if (const auto key = Engine::EnumFromName<Key>(words.Take("a key")))
        return *key;
    throw Failure("there is no such key");
}

double TakeGlideSeconds(Words& words) {
    return words.TakeIf("in") ? words.TakeNumber("seconds") : kGlideSeconds;
}

} // namespace

struct Player::Verb {
    std::string_view name;
    void (Player::*play)(Words&);
    // Settings can be played before there is a game, and are the statements that `Recall` carries
    // out.
    bool isSetting = false;
};

const Player::Verb& Player::FindVerb(const std::string& name) {
    static constexpr Verb kVerbs[] = {
        {"language", &Player::SetLanguage, true},
        {"fps", &Player::SetFramesPerSecond, true},
        {"patience", &Player::SetPatience, true},
        {"reading", &Player::SetReading, true},
        {"allow", &Player::Allow, true},
        {"click", &Player::Click},
        {"press", &Player::Press},
        {"move", &Player::Move},
        {"release", &Player::Release},
        {"drag", &Player::Drag},
        {"slide", &Player::Slide},
        {"key", &Player::TapKey},
        {"hold", &Player::HoldKey},
        {"wheel", &Player::TurnWheel},
        {"unfocus", &Player::LoseFocus},
        {"choose", &Player::Choose},
        {"restless", &Player::Fidget},
        {"pass", &Player::Pass},
        {"wait", &Player::Wait},
        {"read", &Player::Read},
        {"expect", &Player::Expect},
        {"shot", &Player::Shot},
        {"remember", &Player::Remember},
        {"recognize", &Player::Recognize},
        {"checkpoint", &Player::Checkpoint},
    };
    const auto* verb = std::ranges::find(kVerbs, name, &Verb::name);
    if (verb == std::end(kVerbs))
        throw Failure("there is no such statement");
    return *verb;
}

Player::Player(Setup setup) : _setup(std::move(setup)) {
    _run.frameSeconds = 1.0 / _setup.framesPerSecond;
    // Each restart begins a day later than the one before: with `restarts` at 2, the calendar
    // stands two days on.
    _run.clock.SetCalendar(_run.clock.Calendar() + std::chrono::days(_setup.restarts));
}

void Player::Play(const Statement& statement) {
    const Verb& verb = FindVerb(statement.words.front());
    // A setting does not start the game, so a language or frame rate at the top of a script is in
    // place when the application starts.
    if (!verb.isSetting && !_memory)
        StartGame();
    // Must be set before the verb plays, as `TakeCondition` hands it to the conditions.
    _statementFolder = statement.file.parent_path();
    Words words(std::span(statement.words).subspan(1));
    (this->*verb.play)(words);
    // Comes after the act, since only the verb knows how many words it takes. A surplus word fails
    // the statement although it was carried out.
    words.ExpectEnd();
    CheckLog();
    if (_memory)
        CheckTexts(); // Also what came up without a line: a hint, a panel, a result.
}

void Player::Recall(const Statement& statement) {
    // Other statements are passed over, but their verbs are still looked up, so an unknown one
    // throws here too.
    if (FindVerb(statement.words.front()).isSetting)
        Play(statement);
}

std::string Player::Finish() {
    if (_stopwatch) { // The line comes as the game quits, which is when the start's figure ends.
        _stopwatch->Record(_setup.samplesFile);
        std::cout << "Measured a run.\n" << std::flush;
    }
    if (_bursts > 0)
        std::cout << fmt::format("The restless player played {} frames in {} bursts.\n", _restlessFrames, _bursts)
                  << std::flush;
    _run.QuitApplication();
    // Read after quitting, so that problems logged on the way out count as well.
    return _log.Problems(_allowed);
}

std::string Player::Report() {
    // Before the start there is no last line to tell of.
    if (!_memory)
        return "";
    WriteShot("failed");
    return fmt::format("After {:.1f} s of play; the last line was {}.\n{}", _run.clock.Seconds(), _memory->LastLine(),
                       _log.Problems(_allowed));
}

void Player::StartGame() {
    if (_setup.measureEvery > 0)
        _stopwatch.emplace(_run, _setup.measureEvery);
    _run.StartApplication(_setup.application);
    // Needs the application to be there, and must itself be there before the game starts, or it
    // would miss the first events.
    _memory.emplace();
    Engine::FrameLoop::On(Engine::Phase::Layout).Connect(*_memory, &Memory::NoteSounds);
    if (!Orvane::StartGame())
        throw Failure("the game did not start");
    _run.RunFrames();
}

void Player::SetLanguage(Words& words) {
    _run.desktop.language = words.Take("a language such as ja");
}

void Player::SetFramesPerSecond(Words& words) {
    // Anything below 1 is raised to 1, so "fps 0" gives frames of one second and not a division by
    // zero.
    _run.frameSeconds = 1.0 / std::max(words.TakeNumber("frames a second"), 1.0f);
}

void Player::SetPatience(Words& words) {
    _patience = words.TakeNumber("seconds");
}

void Player::SetReading(Words& words) {
    // Takes "hands-off" or "by-hand"; any other word fails.
    _readsByHand = !words.TakeIf("hands-off");
    if (_readsByHand)
        words.Expect("by-hand");
}

void Player::Allow(Words& words) {
    _allowed.push_back(words.Take("a part of a log message"));
}

void Player::Click(Words& words) {
    _run.Click(AwaitTarget(words.Take("a target"), true));
}

void Player::Press(Words& words) {
    _run.PressAt(AwaitTarget(words.Take("a target"), true));
}

void Player::Move(Words& words) {
    const Vec2 to = AwaitTarget(words.Take("a target"), false);
    _run.GlidePointer(to, TakeGlideSeconds(words));
}

void Player::Release(Words& words) {
    _run.Release(words.AtEnd() ? Key::MouseLeft : TakeKey(words));
    _run.RunFrames();
}

void Player::Drag(Words& words) {
    const std::string& thing = words.Take("a target");
    words.Expect("to");
    // The thing dragged must be open to the pointer and at rest, while the place to drop it need
    // only be there. Both are found before the button goes down.
    const Vec2 from = AwaitTarget(thing, true);
    const Vec2 to = AwaitTarget(words.Take("a target"), false);
    _run.Drag(from, to, TakeGlideSeconds(words));
}

/// "slide Frequency to field Tuner:MemoryProcess.targetFrequency": drags the slider's handle to where the slider
/// holds the number that the field has, as a player would who knew it.
void Player::Slide(Words& words) {
    const std::string slider = words.Take("a slider");
    words.Expect("to");
    words.Expect("field");
    const std::string place = words.Take("Object:Type.field");
    const std::optional<std::string> text = ReadField(place);
    const std::optional<float> value = text ? Engine::ParseFloat(*text) : std::nullopt;
    if (!value)
        throw Failure(place + " holds no number");
    std::optional<Vec2> from;
    // The condition fills `from` as it is asked, so the drag starts from the very point that ended
    // the wait.
    Await(
        [&]() -> Verdict {
            return {(from = Sight::PointOfHandle(slider)).has_value(), slider + "'s handle is hidden"};
        },
        false);
    // Asked only once the handle shows, so no point here means that the name is no slider.
    const std::optional<Vec2> to = Sight::PointOnSlider(slider, *value);
    if (!to)
        throw Failure(slider + " is no slider with a handle");
    _run.Drag(*from, *to, TakeGlideSeconds(words));
}

void Player::TapKey(Words& words) {
    _run.Tap(TakeKey(words));
}

void Player::HoldKey(Words& words) {
    _run.Press(TakeKey(words));
    _run.RunFrames();
}

void Player::TurnWheel(Words& words) {
    _run.TurnWheel(words.TakeNumber("notches"));
    _run.RunFrames();
}

void Player::LoseFocus(Words& /*words*/) {
    _run.LoseFocus();
    _run.RunFrames();
}

void Player::Choose(Words& words) {
    const std::string& id = words.Take("an option's line ID");
    std::optional<Vec2> point;
    // Reads on through the lines until the options are up and this one has a point. The point is
    // from the last check, with no frame run since.
    Await([&] { return _memory->AreOptionsUp() && (point = Sight::PointOfOption(id)); }, true);
    // `Await` checks texts when a new line begins, so the options need a check of their own before
    // the click.
    CheckTexts();
    _run.Click(point.value());
}

/// MARROWICK_RESTLESS_FRAMES sets the frames of each burst, in place of the script's seconds.
void Player::Fidget(Words& words) {
    const float seconds = words.TakeNumber("seconds");
    const char* wanted = std::getenv("MARROWICK_RESTLESS_FRAMES");
    // 10 seconds at 60 frames a second make 600 frames. The seconds are taken from the words even
    // when the variable overrides them.
    const int frames = wanted ? std::stoi(wanted) : static_cast<int>(std::lround(seconds / _run.frameSeconds));
    // The same checkpoint and seed give the same acts; each burst of a run gets its own.
    std::seed_seq seed{_setup.application.seed, static_cast<std::uint32_t>(_setup.checkpoint),
                       static_cast<std::uint32_t>(_bursts++)};
    std::uint32_t seedValue = 0;
    // Fills a range of one number, the seed that a failure's message gives.
    seed.generate(&seedValue, &seedValue + 1);
    Restless player(_run, seedValue, [this] { CheckLog(); });
    try {
        player.Fidget(frames);
        // Each burst must end at the title, so that the next statement starts from a known place.
        if (!player.ReturnToTitle(_patience))
            throw Failure(fmt::format("the title did not take clicks within {} s of the burst", _patience));
    } catch (const Failure& failure) {
        // Frames are counted on this path too, since the throw skips the line at the end. The new
        // message adds the seed and the acts needed to play the burst again.
        _restlessFrames += player.FramesPlayed();
        throw Failure(fmt::format("{} (seed {})\n{}", failure.what(), seedValue, player.History()));
    }
    _restlessFrames += player.FramesPlayed();
}

void Player::Pass(Words& words) {
    _run.RunSeconds(words.TakeNumber("seconds"));
}

void Player::Wait(Words& words) {
    Await(TakeCondition(words), false);
}

void Player::Read(Words& words) {
    words.Expect("until");
    // Unlike "wait", this taps through the lines while it waits.
    Await(TakeCondition(words), true);
}

void Player::Expect(Words& words) {
    // Asks once and runs no frame, so it must hold already.
    if (const Verdict verdict = TakeCondition(words)(); !verdict.holds)
        throw Failure(verdict.found.empty() ? "that is not so" : verdict.found);
}

void Player::Shot(Words& words) {
    // Text still being typed would make the picture depend on the moment. The result is not looked
    // at, so the shot is taken even if the typing goes on past the time limit.
    _run.RunUntil([] { return !Sight::IsAnyTextTyping(); });
    WriteShot(words.Take("a name"));
    CheckTexts();
}

void Player::Remember(Words& words) {
    Platform::ReplaceFile(_setup.albumFolder / words.Take("a name"), Sight::Impression());
}

void Player::Recognize(Words& words) {
    const float changed =
        Sight::PercentChanged(Platform::ReadFile(_setup.albumFolder / words.Take("a name")), Sight::Impression());
    // Without "within", up to 2 percent may change.
    if (changed > (words.TakeIf("within") ? words.TakeNumber("a percentage") : 2))
        throw Failure(fmt::format("{:.1f}% of the picture has changed", changed));
}

void Player::Checkpoint(Words& /*words*/) {
    namespace fs = std::filesystem;
    if (_setup.checkpointFolder.empty())
        return;
    // Copies are numbered by how many there are: with 0 and 1 present, the next is 2. Nothing may
    // be removed in between, or a number would come up twice.
    const auto count = std::distance(fs::directory_iterator(_setup.checkpointFolder), {});
    fs::copy(_setup.application.dataFolder, _setup.checkpointFolder / std::to_string(count),
             fs::copy_options::recursive);
}

void Player::Await(const Condition& condition, bool reading) {
    // Patience is counted on the run's clock, which `Report` gives as seconds of play.
    const double deadline = _run.clock.Seconds() + _patience;
    double nextTap = _run.clock.Seconds();
    // The condition is asked before the deadline is looked at, so one that already holds costs no
    // frame, and one that comes true on the last frame still passes.
    for (Verdict verdict = condition(); !verdict.holds; verdict = condition()) {
        if (_run.clock.Seconds() > deadline)
            throw Failure(fmt::format("still not so after {} s. {}", _patience, verdict.found));
        // Taps only while a line is up, and leaves 0.15 seconds between taps, about nine frames at
        // 60 a second.
        if (reading && _readsByHand && _memory->IsLineUp() && _run.clock.Seconds() >= nextTap) {
            _run.Press(Key::Space);
            _run.Release(Key::Space);
            nextTap = _run.clock.Seconds() + kSecondsBetweenTaps;
        }
        _run.RunFrames();
        CheckLog();
        // Texts are checked once as the last line's ID changes, not on every frame.
        if (std::exchange(_checkedLine, _memory->LastLine()) != _memory->LastLine())
            CheckTexts();
    }
}

/// A panel may still be sliding in, so the target must also have come to rest.
Vec2 Player::AwaitTarget(const std::string& target, bool mustHit) {
    std::optional<Vec2> point;
    Await(
        [&]() -> Verdict {
            // Keeps the point of the check before. A target that must be hit needs two sightings
            // less than 2 apart, so at least one frame passes: from (100, 50) to (101, 50) is
            // steady, to (105, 50) is not. Otherwise the first sighting is enough.
            const std::optional<Vec2> before = std::exchange(point, Sight::PointOf(target, mustHit));
            const bool isSteady = point && (!mustHit || (before && glm::distance(*before, *point) < 2));
            return {isSteady, point ? target + " keeps moving" : target + " is absent, hidden or covered"};
        },
        false);
    return point.value();
}

void Player::CheckLog() {
    // Leaves the entries in the log, so that `Report` can still show them.
    if (!_log.Problems(_allowed).empty())
        throw Failure("the game logged a problem");
}

void Player::CheckTexts() {
    if (const std::optional<std::string> overflow = Sight::FindOverflow())
        throw Failure(*overflow);
}

void Player::WriteShot(const std::string& name) {
    // Without a folder for shots, a script's pictures are skipped and the rest of the statement
    // goes on.
    if (_setup.shotsFolder.empty())
        return;
    std::filesystem::create_directories(_setup.shotsFolder);
    Engine::Picture::Take().WritePng(_setup.shotsFolder / (name + ".png"));
}

Condition Player::TakeCondition(Words& words) {
    // The verbs that take a condition are no settings, so `Play` has filled `_memory` by now. The
    // condition refers to the player's own members and must not outlive it.
    return ReadCondition(words, {_run, _memory.value(), _log, _statementFolder});
}

} // namespace Walkthrough
