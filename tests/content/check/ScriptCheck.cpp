/*
 * Checks each step of each node by working out the kinds of its expressions and looking up the
 * names it uses, without running anything. CheckScripts visits a step with StepCheck, which throws
 * a Mistake at the first problem, and Findings::Try notes it at the step's line before going on to
 * the next. If the Center node ends in a jump built from one value, each node's saves are also
 * followed to the node they would resume at. CheckGlobalKinds compares variables across projects,
 * which the check of a single project cannot do.
 */
#include "content/check/ScriptCheck.h"

#include "content/check/ArgumentCheck.h"
#include "engine/core/Service.h"
#include "engine/script/CommandTable.h"
#include "game/storage/StorageSystem.h"
#include "presentation/localization/LocalizationKit.h"

namespace Testing {
namespace {

using namespace Engine::Script;

// A visitor for std::visit with one overload per type of step, so a new type of step does not
// compile until it has one. It holds references only, and must not outlive the project and the
// catalogue.
class StepCheck {
public:
    StepCheck(const Project& project, const Catalogue& catalogue) : _project(project), _catalogue(catalogue) {}

    // A variable keeps the kind of its initial value, so that is what an assignment must fit.
    void operator()(const Steps::Assign& assign) const { Expect(assign.value, KindOfVariable(assign.variable)); }
    void operator()(const Steps::SkipUnless& skip) const { Expect(skip.condition, Kind::Truth); }
    void operator()(const Steps::Wait& wait) const { Expect(wait.seconds, Kind::Number); }
    void operator()(const Steps::Skip& /*skip*/) const {}
    void operator()(const Steps::Stop& /*stop*/) const {}
    void operator()(const Steps::Offer& /*offer*/) const {} // Its choices have lines of their own.

    /// A text written into a line would show in every language as it stands.
    void operator()(const Steps::Say& say) const {
        using namespace Orvane::Framework::LocalizationKit;
        CheckEach(say.values);
        for (const Expression& value : say.values) {
            const auto* text = std::get_if<std::string>(&value.constant);
            // Only a constant text can be judged here. One that comes from a variable or a
            // function is known only at run time, and an empty one shows nothing.
            if (value.operation != Operation::Constant || !text || text->empty())
                continue;
            if (!text->starts_with(kLocalizationPrefix))
                throw Mistake(fmt::format("\"{}\" is in one language only; write l10n. and the ID of a line", *text));
            Require(_project.lines.contains(GetL10NParamKey(*text)), "line for", *text);
        }
    }

    // A choice is said like any line, so it goes through the check of Say before its condition.
    void operator()(const Steps::Choice& choice) const {
        (*this)(choice.say);
        if (choice.condition)
            Expect(*choice.condition, Kind::Truth);
    }

    /// Of a name that is worked out, only the beginning is known.
    void operator()(const Steps::GoTo& jump) const {
        CheckEach(jump.node.values);
        // For the pattern "Resume {0}" this is "Resume ". Without a brace, find gives npos and
        // substr takes the whole pattern.
        const std::string beginning = jump.node.pattern.substr(0, jump.node.pattern.find('{'));
        // The names are sorted, so those that share a beginning stand together and the first one
        // not below it is the only one to test. With the nodes "Center" and "Resume 3", "Resume "
        // leads to "Resume 3".
        const auto nearest = _project.nodes.lower_bound(beginning);
        Require(nearest != _project.nodes.end() && nearest->first.starts_with(beginning), "node that begins",
                beginning);
    }

    void operator()(const Steps::Do& step) const {
        const Command& command = _table.CommandNamed(step.command);
        // Must come before the loop, which uses the index of each word to pick its parameter.
        command.CheckCount(step.command, step.words.size());
        for (std::size_t index = 0; index < step.words.size(); ++index) {
            const Phrase& word = step.words[index];
            const Parameter& parameter = command.parameters[index];
            CheckEach(word.values);
            // A word with expressions in it has no final text yet, so only their kinds are
            // checked.
            if (!word.values.empty())
                continue;
            // The value is not used: the call is made for the Mistake it throws when the word does
            // not fit the parameter.
            parameter.FromWord(word.pattern);
            if (parameter.type == Parameter::Type::Object)
                Require(_catalogue.HasObject(word.pattern, parameter.component), parameter.component + " on an object",
                        word.pattern);
            CheckArgument({_project, _catalogue, step, index});
        }
    }

private:
    // The kinds are dropped, since a text can take in any of them. Infer still throws for an
    // expression that is wrong within itself.
    void CheckEach(const std::vector<Expression>& expressions) const {
        for (const Expression& expression : expressions)
            Infer(expression);
    }

    Kind Expect(const Expression& expression, Kind expected) const {
        if (const Kind kind = Infer(expression); kind != expected)
            throw Mistake(fmt::format("expected {}, but got {}", Describe(expected), Describe(kind)));
        return expected;
    }

    Kind ExpectOperands(const Expression& expression, Kind expected) const {
        for (const Expression& operand : expression.operands)
            Expect(operand, expected);
        return expected;
    }

    // Works from the operands up: each case first checks what its operands must be, then gives the
    // kind of the result. In "1 + 2 is above 2" the sum is found to be a number before the
    // comparison gives a truth.
    Kind Infer(const Expression& expression) const {
        using enum Operation;
        switch (expression.operation) {
        case Constant:
            return KindOf(expression.constant);
        case Variable:
            return KindOfVariable(expression.name);
        case Call:
            return InferCall(expression);
        case Not:
        case And:
        case Or:
            return ExpectOperands(expression, Kind::Truth);
        case Add:
            return InferSum(expression);
        case Is:
        case IsNot:
            // Two values of any kind can be compared, as long as the right one has the kind of the
            // left.
            Expect(expression.operands[1], Infer(expression.operands[0]));
            return Kind::Truth;
        case IsAbove:
        case IsBelow:
        case IsAtLeast:
        case IsAtMost:
            ExpectOperands(expression, Kind::Number);
            return Kind::Truth;
        // The operations not named above take numbers and give a number.
        default:
            return ExpectOperands(expression, Kind::Number);
        }
    }

    // The left operand decides: two numbers or two texts pass, but a number plus a text fails with
    // the number as what was expected.
    Kind InferSum(const Expression& sum) const {
        const Kind kind = Infer(sum.operands[0]);
        if (kind == Kind::Truth)
            throw Mistake("expected a number or a text, but got true or false");
        return Expect(sum.operands[1], kind);
    }

    Kind InferCall(const Expression& call) const {
        const Function& function = _table.FunctionNamed(call.name);
        // Keeps the index below within function.parameters.
        function.CheckCount(call.name, call.operands.size());
        for (std::size_t index = 0; index < call.operands.size(); ++index)
            Expect(call.operands[index], function.parameters[index].ValueKind());
        return function.result;
    }

    // The variable must be declared in the project, since at() throws for a name that is not
    // there.
    Kind KindOfVariable(const std::string& name) const { return KindOf(_project.variables.at(name).initial); }

    const Project& _project;
    const Catalogue& _catalogue;
    const CommandTable& _table = Engine::Service<CommandTable>();
};

/// The name that "Center" goes to, if it works that out from one variable, as in "go to Resume {$gameStage}".
const Phrase* ResumingJump(const Project& project) {
    const auto center = project.nodes.find("Center");
    if (center == project.nodes.end() || center->second.steps.empty())
        return nullptr;
    // Only the last step of the node is looked at. The pointer leads into the project, so it is
    // valid only as long as the project is.
    const auto* jump = std::get_if<Steps::GoTo>(&center->second.steps.back().action);
    return jump && jump->node.values.size() == 1 ? &jump->node : nullptr;
}

/// A stage that is saved but has no node would leave the player with a save that leads nowhere.
void CheckSavedStages(const Project& project, const Phrase& jump, const Node& node, Findings& findings) {
    // Follows the variable through the node's steps in their written order and starts unknown in
    // each node, so a value set in another node is not carried over.
    std::optional<std::string> stage; // While it is known.
    for (const Step& step : node.steps) {
        const auto* assign = std::get_if<Steps::Assign>(&step.action);
        // A constant makes the stage known, and a worked-out value makes it unknown again, so that
        // no save after it is judged by an old value.
        if (assign && assign->variable == jump.values[0].name)
            stage = assign->value.operation == Operation::Constant ? std::optional(ToText(assign->value.constant))
                                                                   : std::nullopt;
        const auto* command = std::get_if<Steps::Do>(&step.action);
        if (!command || command->command != "auto_save" || !stage)
            continue;
        // With the jump "Resume {$gameStage}" and a stage last set to 3, an auto_save needs the
        // node "Resume 3".
        const std::string target = Substitute(jump.pattern, std::array{*stage});
        findings.Try({node.place.file, step.line},
                     [&] { Require(project.nodes.contains(target), "node to continue this save at,", target); });
    }
}

} // namespace

void CheckScripts(const Project& project, const Catalogue& catalogue, Findings& findings) {
    const Phrase* resumingJump = ResumingJump(project);
    const StepCheck check(project, catalogue);
    for (const auto& [name, node] : project.nodes) {
        if (resumingJump)
            CheckSavedStages(project, *resumingJump, node, findings);
        for (const Step& step : node.steps) {
            findings.Try({node.place.file, step.line}, [&] { std::visit(check, step.action); });
            // StepCheck does nothing for the Offer itself. Checking its choices here gives each
            // its own Try and line, so one bad choice does not hide the next.
            if (const auto* offer = std::get_if<Steps::Offer>(&step.action)) {
                for (const Steps::Choice& choice : offer->choices)
                    findings.Try({node.place.file, choice.line}, [&] { check(choice); });
            }
        }
    }
}

void CheckGlobalKinds(std::span<const std::shared_ptr<Project>> projects, Findings& findings) {
    // Points into the projects' own variables, which the span keeps alive during the call.
    std::map<std::string, const Variable*, std::less<>> first;
    for (const std::shared_ptr<Project>& project : projects) {
        for (const auto& [name, variable] : project->variables) {
            if (!name.starts_with(Orvane::StorageSystem::kGlobalPrefix))
                continue;
            // emplace keeps the entry that is already there, so each declaration is compared with
            // the first. If three projects declare a number, a text and a text, both texts are
            // reported against the number.
            const auto [earlier, isNew] = first.emplace(name, &variable);
            const Kind kind = KindOf(variable.initial);
            if (const Kind earlierKind = KindOf(earlier->second->initial); !isNew && kind != earlierKind)
                findings.Add(variable.place,
                             fmt::format("{} is declared as {} here, but as {} at {}, and the lines that read it fail",
                                         name, Describe(kind), Describe(earlierKind), earlier->second->place.Text()));
        }
    }
}

} // namespace Testing
