// The conditions that "wait", "read" and "expect" take (docs/testing.md). They look at the game and never change it.
#pragma once

#include "support/HeadlessRun.h"
#include "support/LogRecord.h"
#include "walkthroughs/runner/Memory.h"
#include "walkthroughs/runner/WalkScript.h"

namespace Walkthrough {

/// What conditions may look at beside the scenes.
struct Evidence {
    const Testing::HeadlessRun& run;
    Memory& memory;
    Testing::LogRecord& log;
    std::filesystem::path folder; ///< The statement's file's, from which a condition names files.
};

struct Verdict {
    Verdict(bool holds, std::string found = "") : holds(holds), found(std::move(found)) {}

    bool holds;
    std::string found; ///< For a failure's message: what was there instead.
};

using Condition = std::function<Verdict()>;

/// A reflected field's value as text, from "Object:Type.field"; none when there is no such field.
std::optional<std::string> ReadField(std::string_view place);

/// Throws Failure.
Condition ReadCondition(Words& words, Evidence evidence);

} // namespace Walkthrough
