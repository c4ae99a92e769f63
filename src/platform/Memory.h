// How much memory the process holds, and how it asks for more.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

/// Whether the address sanitizer keeps the heap, to catch a use after free. Memory of one's own would hide such a use.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kHeapIsWatched = true;
#elif defined(__has_feature)
inline constexpr bool kHeapIsWatched = __has_feature(address_sanitizer);
#else
inline constexpr bool kHeapIsWatched = false;
#endif

/// The bytes of it that are in physical memory; 0 if the system does not tell.
std::int64_t ResidentBytes();

/// Hands the pages that the heap holds free back to the system, where it allows that. Freed memory otherwise stays
/// with the process, in the gaps between blocks that live on.
void ReturnFreeMemory();

/// A block that begins at a multiple of its size, which is a power of two, from the ordinary heap. From 2 MiB on it
/// asks the system for large pages, so that a pass over it seldom misses the cache of address translations.
void* TakeAlignedBlock(std::size_t bytes);

} // namespace Platform
