/*
 * Parses expressions by precedence climbing into a tree of Expression nodes, and splits phrases
 * into a pattern and its values. Parse joins terms with infix operators, ParseTerm reads one
 * operand, and brackets, prefixes and call arguments lead back into Parse. All of them advance one
 * shared Scanner, which is left at the first thing that does not belong to the expression.
 */
#include "engine/script/compiler/ExpressionParser.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <array>

namespace Engine::Script {
namespace {

constexpr int kMaxTerms = 200; // Bounds the depth of the tree, which is parsed and evaluated by recursion.

/// From the loosest to the tightest.
enum class Binding : std::uint8_t { Or, And, Not, Comparison, Sum, Product, Sign };

struct Infix {
    std::string_view token;
    Operation operation;
    Binding binding;
};

/// Where one token begins another, the longer comes first.
constexpr std::array kInfixes{
    Infix{"or", Operation::Or, Binding::Or},
    Infix{"and", Operation::And, Binding::And},
    Infix{"is not", Operation::IsNot, Binding::Comparison},
    Infix{"is above", Operation::IsAbove, Binding::Comparison},
    Infix{"is below", Operation::IsBelow, Binding::Comparison},
    Infix{"is at least", Operation::IsAtLeast, Binding::Comparison},
    Infix{"is at most", Operation::IsAtMost, Binding::Comparison},
    Infix{"is", Operation::Is, Binding::Comparison},
    Infix{"+", Operation::Add, Binding::Sum},
    Infix{"-", Operation::Subtract, Binding::Sum},
    Infix{"*", Operation::Multiply, Binding::Product},
    Infix{"/", Operation::Divide, Binding::Product},
    Infix{"mod", Operation::Remainder, Binding::Product},
};

// Operands are stored in the order given, so the left one comes first.
template <class... Operands>
Expression Apply(Operation operation, Operands... operands) {
    Expression applied{.operation = operation};
    (applied.operands.push_back(std::move(operands)), ...);
    return applied;
}

// Meant for one expression: the count of terms is never reset.
class Parser {
public:
    Parser(Scanner& scanner, const Project& project) : _scanner(scanner), _project(project) {}

    /// An expression whose operators bind at least as tightly as `loosest`.
    Expression Parse(Binding loosest = Binding::Or) {
        Expression left = ParseTerm();
        while (const Infix* infix = TakeInfix(loosest)) {
            // The right side takes only tighter operators, so equal ones group from the left: 1 -
            // 2 - 3 is (1 - 2) - 3, while in 1 + 2 * 3 the right side is 2 * 3.
            const auto tighter = static_cast<Binding>(static_cast<int>(infix->binding) + 1);
            left = Apply(infix->operation, std::move(left), Parse(tighter));
        }
        return left;
    }

private:
    const Infix* TakeInfix(Binding loosest) {
        for (const Infix& infix : kInfixes) {
            // The binding is tested first because Take consumes the token. An operator too loose
            // for this level stays for an outer Parse.
            if (infix.binding >= loosest && _scanner.Take(infix.token))
                return &infix;
        }
        return nullptr;
    }

    Expression ParseTerm() {
        // Prefixes and brackets count as well, since each passes through here again and deepens
        // the recursion.
        if (++_terms > kMaxTerms)
            throw Mistake("expected a shorter expression");
        // Looser than a comparison: "not $a is 3" negates the whole of "$a is 3".
        if (_scanner.Take("not"))
            return Apply(Operation::Not, Parse(Binding::Not));
        // No infix operator binds as tightly as Sign, so the minus covers a single term: -$a * 2
        // is (-$a) * 2.
        if (_scanner.Take("-"))
            return Apply(Operation::Negate, Parse(Binding::Sign));
        if (_scanner.Take("(")) {
            Expression inner = Parse();
            _scanner.Expect(")");
            return inner;
        }
        if (_scanner.Rest().starts_with('$'))
            return {.operation = Operation::Variable, .name = ParseDeclaredVariable(_scanner, _project)};
        // Looks ahead on a copy, so that a word without a bracket after it, such as true, is still
        // there for ParseConstant.
        if (Scanner ahead = _scanner; !ahead.TakeName().empty() && ahead.Take("("))
            return ParseCall();
        return {.constant = ParseConstant(_scanner)};
    }

    Expression ParseCall() {
        Expression call{.operation = Operation::Call, .name = std::string(_scanner.TakeName())};
        _scanner.Expect("(");
        while (!_scanner.Take(")")) {
            // Every argument but the first needs a comma before it; "()" gives a call without
            // operands.
            if (!call.operands.empty() && !_scanner.Take(","))
                _scanner.Fail("',' or ')'");
            call.operands.push_back(Parse());
        }
        return call;
    }

    Scanner& _scanner;
    const Project& _project;
    int _terms = 0;
};

} // namespace

Value ParseConstant(Scanner& scanner) {
    if (scanner.Rest().starts_with('"'))
        return scanner.ExpectQuoted();

    // Kept so that the error is raised from before the sign and the word, which are consumed by
    // then.
    Scanner start = scanner;
    // Matters where a constant is read directly, as in a declaration; within an expression
    // ParseTerm has already taken the minus.
    const bool isNegative = scanner.Take("-");
    const std::string_view word = scanner.TakeName();
    if (const auto number = ParseFloat(word))
        return isNegative ? -*number : *number;
    // A sign before a truth value is refused.
    if (const auto truth = ParseBool(word); truth && !isNegative)
        return *truth;
    start.Fail("a value");
}

std::string ParseDeclaredVariable(Scanner& scanner, const Project& project) {
    std::string name = scanner.ExpectVariable();
    if (!project.variables.contains(name))
        throw Mistake(fmt::format("expected {0} to be declared, as in '{0} starts as 0'", name));
    return name;
}

// Does not check what follows the expression; that is left to the caller.
Expression ParseExpression(Scanner& scanner, const Project& project) {
    return Parser(scanner, project).Parse();
}

Phrase ParsePhrase(std::string_view text, const Project& project) {
    Phrase phrase;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // "Hi {$name}, {$n + 1} left" becomes "Hi {0}, {1} left" with two values. The number is
        // the count of values so far, so this must come before the push.
        phrase.pattern += fmt::format("{}{{{}}}", text.substr(0, open), phrase.values.size());
        Scanner scanner(text.substr(open + 1));
        phrase.values.push_back(ParseExpression(scanner, project));
        if (!scanner.Rest().starts_with('}'))
            scanner.Fail("'}'");
        // Goes on after the closing brace as the parser found it, so braces inside a quoted text
        // do not end or open a value.
        text = scanner.Rest().substr(1);
    }
    phrase.pattern += text;
    return phrase;
}

} // namespace Engine::Script
