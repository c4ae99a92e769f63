// How much memory the process holds.
#pragma once

#include <cstdint>

namespace Platform {

/// The bytes of it that are in physical memory; 0 if the system does not tell.
std::int64_t ResidentBytes();

} // namespace Platform
