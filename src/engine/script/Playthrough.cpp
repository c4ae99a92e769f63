/*
 * Performs a node's steps in order, as one routine that waits wherever a step does. Run moves
 * _next past a step before performing it, so a step steers the dialogue by overwriting _next, and
 * a jump by replacing _node as well. The dialogue ends once _next is past the node's last step.
 * Expressions reach variables and functions through Read and Call.
 */
#include "engine/script/Playthrough.h"

#include "engine/core/Fault.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/script/CommandTable.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Script {
namespace {

// Jumps allowed within one frame before a loop counts as endless.
constexpr int kMaxJumpsInFrame = 10'000;

} // namespace

Routine Playthrough::Run() {
    while (_next < _node->steps.size()) {
        const Step& step = _node->steps[_next++];
        try {
            co_await std::visit([this](const auto& action) { return Perform(action); }, step.action);
        } catch (...) {
            // PlaceOf takes the file from _node, so a step that can still fail must not have
            // replaced _node yet.
            LogFault(PlaceOf(step.line), std::current_exception());
        }
    }
}

// Even a step that never waits is a routine, so that a dialogue stopped from inside one goes no further.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): the project outlives its playthrough.
Routine Playthrough::Perform(const Steps::Say& say) {
    co_await WaitForLines();
    const auto isFinished = std::make_shared<bool>(false); // Shared with a callback that may outlive the dialogue.
    // The display may call back before RunLine returns; the flag is then already set and the wait
    // below ends.
    _company.lineDisplay->RunLine(Localize(say), [isFinished] { *isFinished = true; });
    co_await Until([&] { return *isFinished; });
}

Routine Playthrough::Perform(const Steps::Offer& offer) {
    // Set before anything can fail or return early, so that an offer without a choice passes over
    // all the bodies.
    _next = offer.end;
    co_await WaitForLines();
    const std::vector<Option> options = OptionsOf(offer);
    if (std::ranges::none_of(options, &Option::isAvailable))
        co_return;

    const auto chosen = std::make_shared<std::optional<std::size_t>>();
    // The callback owns copies of what it uses, as it may be called after this routine is gone.
    // The first valid choice stands: later calls, unknown ids and unavailable options are ignored.
    _company.optionDisplay->RunOptions(options, [chosen, options](int id) {
        const auto option = std::ranges::find(options, id, &Option::id);
        if (!*chosen && option != options.end() && option->isAvailable)
            *chosen = static_cast<std::size_t>(id);
    });
    co_await Until([&] { return chosen->has_value(); });
    // An id is a position in offer.choices, not in options, which may have gaps.
    _next = offer.choices[chosen->value_or(0)].body;
}

Routine Playthrough::Perform(const Steps::Assign& assign) {
    // The declared initial value decides which kind the new value must have.
    const Kind kind = KindOf(_project.variables.at(assign.variable).initial);
    _company.storage->SetValue(assign.variable, Evaluate(assign.value, *this, kind));
    co_return;
}

Routine Playthrough::Perform(const Steps::SkipUnless& skip) {
    // For a step 4 with target 7, _next is 5 on entry. It becomes 7 while the condition is worked
    // out, and goes back to 5 if that holds.
    const std::size_t body = std::exchange(_next, skip.target); // A condition that throws counts as false.
    if (std::get<bool>(Evaluate(skip.condition, *this, Kind::Truth)))
        _next = body;
    co_return;
}

Routine Playthrough::Perform(const Steps::Skip& skip) {
    _next = skip.target;
    co_return;
}

Routine Playthrough::Perform(const Steps::GoTo& jump) {
    // The name may contain values, so whether the node exists is checked here, when the jump is
    // made.
    const std::string name = Evaluate(jump.node, *this);
    const auto target = _project.nodes.find(name);
    if (target == _project.nodes.end())
        throw Mistake(fmt::format("there is no node '{}'", name));
    // Counted before _node changes, so that a refused jump is logged with the file it stands in
    // and ends the node it stands in.
    CountJump();
    _node = &target->second;
    _next = 0;
    co_return;
}

Routine Playthrough::Perform(const Steps::Wait& wait) {
    co_await Seconds(std::get<float>(Evaluate(wait.seconds, *this, Kind::Number)));
}

Routine Playthrough::Perform(const Steps::Do& command) {
    std::vector<std::string> words;
    for (const Phrase& word : command.words)
        words.push_back(Evaluate(word, *this));
    // The next step waits until the command's routine has ended.
    co_await Service<CommandTable>().Run(command.command, words);
}

Routine Playthrough::Perform(const Steps::Stop& /*stop*/) {
    _next = _node->steps.size();
    co_return;
}
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

Routine Playthrough::WaitForLines() const {
    // A missing provider ends the wait at once, rather than holding the dialogue for good.
    co_await Until([this] { return !_company.provider || _company.provider->LinesAvailable(); });
}

Line Playthrough::Localize(const Steps::Say& say) {
    // The text and tags come from the provider, but the attributes from the line as written.
    LocalizedLine localized = _company.provider->GetLocalizedLine(say.lineId, EvaluateTexts(say.values, *this));
    return {std::move(localized.id), Substitute(localized.rawText, localized.substitutions), std::move(localized.tags),
            _project.lines.at(say.lineId).line.attributes};
}

/// An option that cannot be worked out is logged and left out.
std::vector<Option> Playthrough::OptionsOf(const Steps::Offer& offer) {
    std::vector<Option> options;
    for (int id = 0; const Steps::Choice& choice : offer.choices) {
        Contain(PlaceOf(choice.line), [&] {
            const bool holds = !choice.condition || std::get<bool>(Evaluate(*choice.condition, *this, Kind::Truth));
            options.push_back({id, Localize(choice.say), holds});
        });
        // Counted outside Contain, so that a choice that fails still uses up its id: if choice 0
        // fails, the others remain 1 and 2.
        ++id;
    }
    return options;
}

void Playthrough::CountJump() {
    // The exchange notes the current frame and yields that of the last jump; a jump in a new frame
    // starts the count again.
    if (std::exchange(_jumpFrame, Time::FrameCount()) != Time::FrameCount())
        _jumpsInFrame = 0;
    if (++_jumpsInFrame <= kMaxJumpsInFrame)
        return;
    // Run logs the Mistake and would go on with the step after the jump, so the end has to be set
    // before throwing.
    _next = _node->steps.size();
    throw Mistake("this loop never waits for anything, so the dialogue is stopped");
}

Value Playthrough::Read(const std::string& variable) {
    const Value& initial = _project.variables.at(variable).initial;
    if (std::optional<Value> stored = _company.storage->Find(variable, KindOf(initial)))
        return *std::move(stored);
    // Find gives none both for a missing variable and for one of another kind, which the game may
    // have written. Only the missing one reads as its initial value, and reading does not store
    // it.
    if (_company.storage->Contains(variable))
        throw Mistake(fmt::format("expected {} in {}, but it holds another kind", Describe(KindOf(initial)), variable));
    return initial;
}

Value Playthrough::Call(const std::string& function, std::span<const Value> arguments) {
    return Service<CommandTable>().Call(function, arguments);
}

} // namespace Engine::Script
