/*
 * Splits a script into trimmed lines and nests them by indentation. `ReadOutline` keeps a stack of
 * open levels, `MoveToIndent` adjusts it for the next line, and the line then joins the entries of
 * the last level. Mistakes are noted under their line number, and reading goes on.
 */
#include "engine/script/compiler/Outline.h"

#include "engine/core/Strings.h"
#include "engine/script/compiler/Scanner.h"
#include "engine/text/Utf8.h"

namespace Engine::Script {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMaxDepth = 64; // Later passes recurse over the outline.

// Points at the list that takes the lines at this indentation: the outline, or the body of the
// last entry one level up. That upper list does not grow while this level is open, so the pointer
// holds.
struct Level {
    std::size_t indent;
    std::vector<Entry>* entries;
};

std::string_view TakeLine(std::string_view& script) {
    const std::string_view line = script.substr(0, script.find('\n'));
    script.remove_prefix(std::min(line.size() + 1, script.size()));
    return line;
}

/// Opens or closes levels until the last is the one that a line with this indentation belongs to.
void MoveToIndent(std::vector<Level>& levels, std::size_t indent) {
    if (indent > levels.back().indent) {
        if (levels.back().entries->empty())
            throw Mistake("expected the first line to start at the margin");
        if (levels.size() == kMaxDepth)
            throw Mistake("expected less nesting; move this into a node of its own");
        levels.push_back({indent, &levels.back().entries->back().body});
        return;
    }
    // With levels at 0 and 4, a line at 0 closes the second level; a line at 2 leaves it open and
    // fails the check below.
    while (levels.size() > 1 && indent <= levels[levels.size() - 2].indent)
        levels.pop_back();
    if (indent != levels.back().indent)
        throw Mistake("expected this line to be indented like one above it");
}

} // namespace

std::vector<Entry> ReadOutline(std::string_view script, ErrorList& errors) {
    if (script.starts_with(kByteOrderMark))
        script.remove_prefix(kByteOrderMark.size());

    std::vector<Entry> outline;
    std::vector<Level> levels{{0, &outline}};
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = TakeLine(script);
        const std::string_view text = Trim(line);
        if (text.empty() || Scanner(text).Take("note"))
            continue;
        errors.Try(number, [&] {
            const std::size_t indent = line.find_first_not_of(' ');
            if (line[indent] == '\t')
                throw Mistake("expected spaces to indent with, not a tab");
            MoveToIndent(levels, indent);
            if (!IsValidUtf8(text))
                throw Mistake("expected text in UTF-8");
        });
        // Outside the `Try`, so that a faulty line can still hold the lines below it.
        levels.back().entries->push_back({number, text});
    }
    return outline;
}

} // namespace Engine::Script
