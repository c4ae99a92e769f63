// The life cycle's dialogue command.
#pragma once

namespace Orvane::GameLoopQuindleCommand {

/// "auto_save". A save that cannot be written is shown to the player in the warning window; the story goes on.
void AutoSave();

} // namespace Orvane::GameLoopQuindleCommand
