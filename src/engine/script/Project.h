// A compiled dialogue project: named nodes, each a flat list of steps. Plain data that never changes once compiled,
// shared by whoever loaded it and the runner that plays it.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/script/Expression.h"
#include "engine/script/Line.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine::Script {

struct Place {
    std::string file;
    int line = 0;

    /// "file:line", to open a message with.
    std::string Text() const { return file + ':' + std::to_string(line); }
};

/// A line as the writer wrote it. Its text, with {0}, {1}... for the values, is the source language's table entry.
struct WrittenLine {
    Place place;
    Line line;
};

struct Variable {
    Place place;
    Value initial; ///< What it reads as until it is written. It keeps this kind.
};

namespace Steps {

struct Say {
    std::string lineId;
    std::vector<Expression> values;
};

struct Choice {
    int line = 0;
    Say say;
    std::optional<Expression> condition{};
    std::size_t body = 0; ///< The step to go on from when this one is chosen.
};

struct Offer {
    std::vector<Choice> choices;
    std::size_t end = 0; ///< The step after the last body.
};

struct Assign {
    std::string variable;
    Expression value;
};

/// Goes on from step `target` unless the condition holds.
struct SkipUnless {
    Expression condition;
    std::size_t target = 0;
};

struct Skip {
    std::size_t target = 0;
};

struct GoTo {
    Phrase node;
};

struct Wait {
    Expression seconds;
};

struct Do {
    std::string command;
    std::vector<Phrase> words;
};

struct Stop {};

} // namespace Steps

using Action = std::variant<Steps::Stop, Steps::Say, Steps::Offer, Steps::Assign, Steps::SkipUnless, Steps::Skip,
                            Steps::GoTo, Steps::Wait, Steps::Do>;

struct Step {
    int line = 0;
    Action action;
};

struct Node {
    Place place;
    std::vector<Step> steps;
};

struct Project {
    /// As an asset it is a folder of ".talk" files. One that does not compile logs all its errors and gives null.
    static constexpr AssetKind kAssetKind{"", "Dialogue"};
    static std::shared_ptr<Project> Load(const AssetFile& folder);

    std::string name; ///< Also the name of its string table.
    std::map<std::string, Node, std::less<>> nodes;
    std::map<std::string, Variable, std::less<>> variables;
    std::map<std::string, WrittenLine, std::less<>> lines; ///< By line ID.
};

} // namespace Engine::Script
