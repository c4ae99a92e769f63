/*
 * Compiles script files in two passes over their outlines: the first declares every node and
 * variable, the second compiles the bodies against those names. A Mistake is noted in its file's
 * ErrorList and work goes on, so one run reports as many errors as it can. The lists are joined in
 * the order of the files.
 */
#include "engine/script/compiler/Compiler.h"

#include "engine/script/compiler/ExpressionParser.h"
#include "engine/script/compiler/NodeCompiler.h"

#include <fmt/format.h>

namespace Engine::Script {
namespace {

struct OutlinedFile {
    ErrorList errors;
    std::vector<Entry> outline{};
};

void DeclareNode(Scanner& scanner, const Place& place, Project& project) {
    if (scanner.AtEnd())
        scanner.Fail("the node's name");
    // A repeated name leaves the first entry in place, whose position the message then gives.
    const auto [node, isNew] = project.nodes.try_emplace(std::string(scanner.Rest()), Node{place, {}});
    if (!isNew)
        throw Mistake(
            fmt::format("expected a new name, but node '{}' is at {}", node->first, node->second.place.Text()));
}

void DeclareVariable(Scanner& scanner, const Place& place, Project& project) {
    // Filed before its value is read, so that one slip here is not reported again at every use.
    const auto [variable, isNew] = project.variables.try_emplace(scanner.ExpectVariable(), Variable{place, {}});
    if (!isNew)
        throw Mistake(fmt::format("expected a new name, but {} is declared at {}", variable->first,
                                  variable->second.place.Text()));
    scanner.Expect("starts as");
    variable->second.initial = ParseConstant(scanner);
    scanner.ExpectEnd();
}

void Declare(const Entry& entry, const Place& place, Project& project) {
    Scanner scanner(entry.text);
    if (scanner.Take("node")) {
        DeclareNode(scanner, place, project);
    } else if (entry.text.starts_with('$')) {
        DeclareVariable(scanner, place, project);
        if (!entry.body.empty())
            throw Mistake("expected no indented lines below this one");
    } else {
        // Reached by any entry at the margin that is neither kind of declaration.
        scanner.Fail("'node' or a variable at the margin");
    }
}

void CompileBody(const Entry& entry, Project& project, ErrorList& errors) {
    // Compiled whatever the entry is, so that errors below a faulty heading are reported too.
    std::vector<Step> steps = CompileNode(entry, project, errors);
    // Steps are kept only for a named node. The first pass has filed that name, even if it was a
    // repeat, so the search finds it.
    if (Scanner scanner(entry.text); scanner.Take("node") && !scanner.AtEnd())
        project.nodes.find(scanner.Rest())->second.steps = std::move(steps);
}

} // namespace

Compilation Compile(std::string projectName, std::span<const SourceFile> files) {
    Compilation result;
    result.project.name = std::move(projectName);

    // All names come first, so that a node may use what a later file declares.
    std::vector<OutlinedFile> outlined;
    for (const SourceFile& source : files) {
        OutlinedFile& file = outlined.emplace_back(OutlinedFile{ErrorList(source.name)});
        file.outline = ReadOutline(source.text, file.errors);
        // Each entry has its own Try, so a faulty declaration does not hide the ones after it.
        for (const Entry& entry : file.outline)
            file.errors.Try(entry.line, [&] { Declare(entry, file.errors.At(entry.line), result.project); });
    }

    // Starts only when all files are declared, since bodies look names up in the project.
    for (OutlinedFile& file : outlined) {
        for (const Entry& entry : file.outline)
            CompileBody(entry, result.project, file.errors);
        file.errors.AppendTo(result.errors);
    }
    return result;
}

} // namespace Engine::Script
