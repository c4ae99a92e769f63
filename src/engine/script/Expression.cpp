/*
 * Works out an expression tree by recursion, reading variables and calling functions through the
 * Scope. Binary operators take their left operand first and demand the kind they need, so a
 * mismatch throws a Mistake instead of being converted. A Phrase takes the same path: its values
 * become texts, which Substitute then puts into the pattern.
 */
#include "engine/script/Expression.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Engine::Script {
namespace {

float NumberOf(const Expression& expression, Scope& scope) {
    return std::get<float>(Evaluate(expression, scope, Kind::Number));
}

bool TruthOf(const Expression& expression, Scope& scope) {
    return std::get<bool>(Evaluate(expression, scope, Kind::Truth));
}

// Stops an overflow where it happens: 1e38 times 10 is infinity as a float, and would otherwise
// spread through later sums.
float Finite(float number) {
    if (!std::isfinite(number))
        throw Mistake("the result is too large for a number");
    return number;
}

// Negative zero compares equal to 0, so it is refused as well.
float Divisor(float number) {
    if (number == 0)
        throw Mistake("cannot divide by zero");
    return number;
}

Value Calculate(Operation operation, float left, float right) {
    switch (operation) {
    case Operation::Subtract:
        return Finite(left - right);
    case Operation::Multiply:
        return Finite(left * right);
    case Operation::Divide:
        return Finite(left / Divisor(right));
    case Operation::Remainder:
        // The result takes the sign of the left side, so -7 by 3 gives -1. With finite operands it
        // is never larger in size than the left one, so it needs no Finite.
        return std::fmod(left, Divisor(right));
    case Operation::IsAbove:
        return left > right;
    case Operation::IsBelow:
        return left < right;
    case Operation::IsAtLeast:
        return left >= right;
    case Operation::IsAtMost:
        return left <= right;
    default:
        throw std::logic_error("not an operation on two numbers");
    }
}

// The left operand's kind picks the meaning: a text joins, a number adds, and a truth value is
// refused. The right one must be of the same kind, so a text plus the number 1 throws.
Value Add(const Expression& left, const Expression& right, Scope& scope) {
    const Value first = Evaluate(left, scope);
    if (const auto* text = std::get_if<std::string>(&first))
        return *text + std::get<std::string>(Evaluate(right, scope, Kind::Text));
    if (const auto* number = std::get_if<float>(&first))
        return Finite(*number + NumberOf(right, scope));
    throw Mistake(fmt::format("expected a number or a text, but got {}", ToText(first)));
}

// The right side must have the kind of the left, so comparing a number with a text throws rather
// than giving false. Numbers are compared exactly, without a tolerance.
bool AreEqual(const Expression& left, const Expression& right, Scope& scope) {
    const Value first = Evaluate(left, scope);
    return first == Evaluate(right, scope, KindOf(first));
}

Value Call(const Expression& call, Scope& scope) {
    std::vector<Value> arguments;
    arguments.reserve(call.operands.size());
    // Operands are evaluated without an expected kind; whether they fit the function is left to
    // the Scope.
    for (const Expression& operand : call.operands)
        arguments.push_back(Evaluate(operand, scope));
    return scope.Call(call.name, arguments);
}

} // namespace

Value Evaluate(const Expression& expression, Scope& scope) {
    const std::vector<Expression>& operands = expression.operands;
    switch (expression.operation) {
    case Operation::Constant:
        return expression.constant;
    case Operation::Variable:
        return scope.Read(expression.name);
    case Operation::Call:
        return Call(expression, scope);
    case Operation::Negate:
        return -NumberOf(operands[0], scope);
    case Operation::Not:
        return !TruthOf(operands[0], scope);
    case Operation::And:
        // The right operand is skipped when the left one settles the result, here and in Or. A
        // function call in it then does not run, and a wrong kind in it goes unreported.
        return TruthOf(operands[0], scope) && TruthOf(operands[1], scope);
    case Operation::Or:
        return TruthOf(operands[0], scope) || TruthOf(operands[1], scope);
    case Operation::Add:
        return Add(operands[0], operands[1], scope);
    case Operation::Is:
        return AreEqual(operands[0], operands[1], scope);
    case Operation::IsNot:
        return !AreEqual(operands[0], operands[1], scope);
    default:
        // The left operand has a statement of its own because C++ leaves the order of function
        // arguments open, and an operand may call a function whose effects matter to the other.
        const float left = NumberOf(operands[0], scope);
        return Calculate(expression.operation, left, NumberOf(operands[1], scope));
    }
}

Value Evaluate(const Expression& expression, Scope& scope, Kind expected) {
    Value value = Evaluate(expression, scope);
    if (KindOf(value) != expected)
        throw Mistake(fmt::format("expected {}, but got {}", Describe(expected), Quote(value)));
    return value;
}

std::vector<std::string> EvaluateTexts(std::span<const Expression> expressions, Scope& scope) {
    std::vector<std::string> texts;
    texts.reserve(expressions.size());
    for (const Expression& value : expressions)
        texts.push_back(ToText(Evaluate(value, scope)));
    return texts;
}

std::string Evaluate(const Phrase& phrase, Scope& scope) {
    return Substitute(phrase.pattern, EvaluateTexts(phrase.values, scope));
}

std::string Substitute(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    for (auto open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{')) {
        text += pattern.substr(0, open);
        pattern.remove_prefix(open + 1);
        const auto close = pattern.find('}');
        const auto index = close == std::string_view::npos ? std::nullopt : ParseInt(pattern.substr(0, close));
        // The index must lie within the values: with two of them, {1} is replaced and {2} stays as
        // written.
        if (index && *index >= 0 && std::cmp_less(*index, values.size())) {
            text += values[static_cast<std::size_t>(*index)];
            pattern.remove_prefix(close + 1);
        } else {
            // Only the brace is copied, and the search goes on right behind it, so a later
            // placeholder is still found: "{x{0}" with the value 5 gives "{x5".
            text += '{';
        }
    }
    return text.append(pattern);
}

} // namespace Engine::Script
