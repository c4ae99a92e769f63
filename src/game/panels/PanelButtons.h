// What the panels' buttons have in common: they are found by name, and some of them open a web page.
#pragma once

#include "framework/Basics.h"

#include <string>
#include <string_view>

namespace Orvane::UI {

/// The click of the button at that path below the panel. Throws if there is none.
Signal<>& ClickOf(const Component& panel, std::string_view path);

/// In the system's browser; a failure is a warning.
void OpenWebPage(const std::string& address);

} // namespace Orvane::UI
