#pragma once

namespace Orvane {

void RegisterFrameworkTypes();

} // namespace Orvane
