// Names the view that the player sees, for the table of what each view's frame costs. A device's view is named for
// the device, whichever story or test chapter plays it, so that the table keeps one row for it as the story grows.
#pragma once

#include <string>

namespace Walkthrough {

bool IsAtTitle();

/// A device's view by its name, and so are the places and each patient's repair room; a test chapter's room by its
/// scene and view, and anything else by its scene and the camera that shows it.
std::string NameOfView();

} // namespace Walkthrough
