// A compiled expression, and how one is worked out. The tree owns its operands.
#pragma once

#include "engine/script/Value.h"

#include <span>
#include <vector>

namespace Engine::Script {

enum class Operation : std::uint8_t {
    Constant,
    Variable,
    Call,
    Negate,
    Not,
    And,
    Or,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Is,
    IsNot,
    IsAbove,
    IsBelow,
    IsAtLeast,
    IsAtMost,
};

struct Expression {
    Operation operation = Operation::Constant;
    Value constant{};
    std::string name{}; ///< Of the variable (with its "$") or the function.
    std::vector<Expression> operands{};
};

/// A text with values worked into it: "I have {0} parcels" and the expression for {0}.
struct Phrase {
    std::string pattern;
    std::vector<Expression> values;
};

/// Where an expression's names lead.
class Scope {
public:
    virtual ~Scope() = default;
    virtual Value Read(const std::string& variable) = 0;
    virtual Value Call(const std::string& function, std::span<const Value> arguments) = 0;
};

/// These throw a Mistake for a value of the wrong kind, a division by zero or a number out of range.
Value Evaluate(const Expression& expression, Scope& scope);
Value Evaluate(const Expression& expression, Scope& scope, Kind expected);
std::vector<std::string> EvaluateTexts(std::span<const Expression> expressions, Scope& scope);
std::string Evaluate(const Phrase& phrase, Scope& scope);

/// Replaces {0}, {1}... by `values`. Other braces stay, and so does whatever the values hold.
std::string Substitute(std::string_view pattern, std::span<const std::string> values);

} // namespace Engine::Script
