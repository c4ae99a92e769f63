// How much memory the process holds.
#pragma once

#include <cstdint>

namespace Platform {

/// The bytes of it that are in physical memory; 0 if the system does not tell.
std::int64_t ResidentBytes();

/// Hands the pages that the heap holds free back to the system, where it allows that. Freed memory otherwise stays
/// with the process, in the gaps between blocks that live on.
void ReturnFreeMemory();

} // namespace Platform
