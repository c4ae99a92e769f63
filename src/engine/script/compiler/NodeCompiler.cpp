/*
 * Turns the nested entries of a node into one flat list of steps, where branches and options
 * become jumps to step indices. `CompileBlock` hands an "if" or "offer" to the method that also
 * takes the entries continuing it, and recurses into indented bodies. A jump is emitted before its
 * target is known, so targets are filled in once the steps they jump over exist. Mistakes are
 * caught line by line through the `ErrorList`, so the rest of the node is still compiled.
 */
#include "engine/script/compiler/NodeCompiler.h"

#include "engine/script/compiler/ExpressionParser.h"
#include "engine/script/compiler/SpeechParser.h"

#include <fmt/format.h>

#include <cstdint>

namespace Engine::Script {
namespace {

using Block = std::span<const Entry>;

// Looks without taking: the scanner is a temporary, and an empty block opens with nothing.
bool OpensWith(Block block, std::string_view words) {
    return !block.empty() && Scanner(block.front().text).Take(words);
}

const Entry& TakeFirst(Block& block) {
    const Entry& first = block.front();
    block = block.subspan(1);
    return first;
}

/// The ID of a line that has none: it follows the wording, so a line may move but an edit asks for a new translation.
std::string IdFromWording(std::string_view wording) {
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a: std::hash may differ between builds.
    // Without the cast, a byte of 0x80 or more would be sign-extended where `char` is signed, and
    // the ID would depend on the platform.
    for (const char character : wording)
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3;
    return fmt::format("line-{:016x}", hash);
}

class NodeCompiler {
public:
    NodeCompiler(Project& project, ErrorList& errors) : _project(project), _errors(errors) {}

    std::vector<Step> Compile(Block body) && {
        CompileBlock(body);
        return std::move(_steps);
    }

private:
    void CompileBlock(Block block) {
        while (!block.empty()) {
            if (OpensWith(block, "if"))
                CompileBranches(block);
            else if (OpensWith(block, "offer"))
                CompileOffer(block);
            else
                CompileStatement(TakeFirst(block));
        }
    }

    /// Takes an "if" and the "otherwise" entries that follow it.
    void CompileBranches(Block& block) {
        // An "if" and a plain "otherwise" with one step each give: 0 SkipUnless to 3, 1 body, 2
        // Skip to 6, 3 SkipUnless to 6 with a constant true, 4 body, 5 Skip to 6.
        std::vector<std::size_t> exits;
        bool hasCondition = true;
        do {
            const Entry& branch = TakeFirst(block);
            Scanner scanner(branch.text);
            // Takes nothing on the first entry. What follows tells an "otherwise if" from a plain
            // "otherwise", which ends the loop.
            scanner.Take("otherwise");
            hasCondition = scanner.Take("if");
            Expression condition{.constant = true};
            _errors.Try(branch.line, [&] {
                if (hasCondition)
                    condition = ParseExpression(scanner, _project);
                scanner.ExpectEnd();
                if (branch.body.empty())
                    throw Mistake("expected indented lines below this one");
            });
            const std::size_t test = Emit(branch, Steps::SkipUnless{std::move(condition)});
            CompileBlock(branch.body);
            exits.push_back(Emit(branch, Steps::Skip{}));
            // The target lies past the Skip that closes this branch, so a false condition lands on
            // the next test, or after the whole construct.
            std::get<Steps::SkipUnless>(_steps[test].action).target = _steps.size();
        } while (hasCondition && OpensWith(block, "otherwise"));
        LeadHere(exits);
    }

    /// Takes an "offer" and the "or" entries that follow it.
    void CompileOffer(Block& block) {
        // Holds the place in front of the options; the full action replaces it when the choices
        // and the end are known. Two options with one step each give: 0 Offer, 1 body, 2 Skip to
        // 5, 3 body, 4 Skip to 5, with bodies at 1 and 3 and `end` 5.
        const std::size_t start = Emit(block.front(), Steps::Offer{});
        Steps::Offer offer;
        std::vector<std::size_t> exits;
        do {
            const Entry& entry = TakeFirst(block);
            offer.choices.push_back(CompileChoice(entry));
            exits.push_back(Emit(entry, Steps::Skip{}));
        } while (OpensWith(block, "or"));
        LeadHere(exits);
        offer.end = _steps.size();
        _steps[start].action = std::move(offer);
    }

    // The body starts at the next step to be emitted. An option without a body thus points at the
    // Skip that `CompileOffer` adds after it.
    Steps::Choice CompileChoice(const Entry& entry) {
        Steps::Choice choice{.line = entry.line, .say = {}, .body = _steps.size()};
        _errors.Try(entry.line, [&] {
            Scanner scanner(entry.text);
            scanner.TakeName();
            choice.say = ParseSay(scanner, entry.line);
        });

        Block body = entry.body;
        // Taken off the body here, since `ParseAction` rejects an "only if" in any other place.
        if (OpensWith(body, "only if")) {
            const Entry& guard = TakeFirst(body);
            _errors.Try(guard.line, [&] {
                Scanner scanner(guard.text);
                scanner.Take("only if");
                choice.condition = ParseExpression(scanner, _project);
                scanner.ExpectEnd();
                ExpectNoBody(guard);
            });
        }
        CompileBlock(body);
        return choice;
    }

    void CompileStatement(const Entry& entry) {
        _errors.Try(entry.line, [&] {
            Scanner scanner(entry.text);
            Emit(entry, ParseAction(scanner, entry.line));
            ExpectNoBody(entry);
        });
        CompileBlock(entry.body); // A stray body may have errors of its own.
    }

    Action ParseAction(Scanner& scanner, int line) {
        if (scanner.Take("do"))
            return ParseDo(scanner);
        if (scanner.Take("let"))
            return ParseAssign(scanner);
        if (scanner.Take("go to"))
            return ParseGoTo(scanner);
        if (scanner.Take("wait"))
            return ParseWait(scanner);
        if (scanner.Take("stop")) {
            scanner.ExpectEnd();
            return Steps::Stop{};
        }
        if (scanner.Take("otherwise"))
            throw Mistake("expected an 'if' before this 'otherwise'");
        if (scanner.Take("or"))
            throw Mistake("expected an 'offer' before this 'or'");
        if (scanner.Take("only if"))
            throw Mistake("expected 'only if' to be the first line below an option");
        if (!IsSpeech(scanner))
            scanner.Fail("a speaker and a colon, or one of say, offer, if, let, do, wait, go to and stop");
        return ParseSay(scanner, line);
    }

    Steps::Say ParseSay(Scanner& scanner, int line) {
        // Read before `ParseSpeech`, so the wording includes the speaker and any tags, and
        // changing either changes a derived ID.
        const std::string_view wording = scanner.Rest();
        Speech speech = ParseSpeech(scanner, _project);
        const bool isNamed = !speech.line.id.empty();
        if (!isNamed)
            speech.line.id = IdFromWording(wording);

        Steps::Say say{speech.line.id, std::move(speech.values)};
        // A repeated ID keeps the line that was filed first. For a derived ID that is no mistake,
        // since equal wordings share one line; an ID given by the writer must be new.
        const auto [filed, isNew] =
            _project.lines.try_emplace(say.lineId, WrittenLine{_errors.At(line), std::move(speech.line)});
        if (isNamed && !isNew)
            throw Mistake(
                fmt::format("expected a new ID, but @{} is used at {}", say.lineId, filed->second.place.Text()));
        return say;
    }

    Steps::Do ParseDo(Scanner& scanner) {
        Steps::Do command{std::string(scanner.ExpectName("a command")), {}};
        while (!scanner.AtEnd())
            command.words.push_back(ParsePhrase(scanner.TakeWord(), _project));
        return command;
    }

    Steps::Assign ParseAssign(Scanner& scanner) {
        std::string variable = ParseDeclaredVariable(scanner, _project);
        scanner.Expect("be");
        Steps::Assign assign{std::move(variable), ParseExpression(scanner, _project)};
        scanner.ExpectEnd();
        return assign;
    }

    Steps::GoTo ParseGoTo(Scanner& scanner) {
        if (scanner.AtEnd())
            scanner.Fail("a node's name");
        Steps::GoTo jump{ParsePhrase(scanner.Rest(), _project)};
        // A name with expressions in it is known only when the script runs, so just a fixed name
        // can be checked here.
        if (jump.node.values.empty() && !_project.nodes.contains(jump.node.pattern))
            throw Mistake(fmt::format("expected a node's name, but there is no node '{}'", jump.node.pattern));
        return jump;
    }

    Steps::Wait ParseWait(Scanner& scanner) {
        Steps::Wait wait{ParseExpression(scanner, _project)};
        // `Take` refuses "second" in "seconds", as a name character follows, and so leaves the
        // plural to `Expect`.
        if (!scanner.Take("second"))
            scanner.Expect("seconds");
        scanner.ExpectEnd();
        return wait;
    }

    static void ExpectNoBody(const Entry& entry) {
        if (!entry.body.empty())
            throw Mistake("expected no indented lines below this one");
    }

    // Returns an index, not a reference, because a later `push_back` may move the steps.
    std::size_t Emit(const Entry& entry, Action action) {
        _steps.push_back({entry.line, std::move(action)});
        return _steps.size() - 1;
    }

    /// Points the Skip steps at `exits` to the next step to be emitted.
    void LeadHere(const std::vector<std::size_t>& exits) {
        // When nothing follows, this index is one past the last step.
        for (const std::size_t exit : exits)
            _steps[exit].action = Steps::Skip{_steps.size()};
    }

    Project& _project;
    ErrorList& _errors;
    std::vector<Step> _steps;
};

} // namespace

std::vector<Step> CompileNode(const Entry& node, Project& project, ErrorList& errors) {
    return NodeCompiler(project, errors).Compile(node.body);
}

} // namespace Engine::Script
