// Reads what is said, in a line or in an option:
//
//     Pell (bubbleIdx 1): I have {$parcels} parcels.  @parcels +auto_next
//     say The rain goes on.  @rain
#pragma once

#include "engine/script/Project.h"
#include "engine/script/compiler/Scanner.h"

namespace Engine::Script {

struct Speech {
    Line line; ///< Its ID is empty when the writer gave none.
    std::vector<Expression> values;
};

/// Whether the line opens like speech, with "say" or a speaker.
bool IsSpeech(Scanner scanner);

Speech ParseSpeech(Scanner& scanner, const Project& project);

} // namespace Engine::Script
