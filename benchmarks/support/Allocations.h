// Counts what the benchmark program takes from the heap through operator new, which it replaces for that.
#pragma once

#include <cstdint>

namespace Benchmarks {

/// Since the calling thread began.
std::int64_t AllocationCount();

} // namespace Benchmarks
