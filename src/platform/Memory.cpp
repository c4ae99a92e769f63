/*
 * Asks the kernel and the C library about the process's memory, and steers how they supply it.
 */
#include "platform/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <new>

namespace Platform {

std::int64_t ResidentBytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // Both counts are in pages; if the read fails, residentPages stays or becomes 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void* TakeAlignedBlock(std::size_t bytes) {
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    // The size doubles as the alignment, so the block must be freed with the aligned operator
    // delete.
    void* block = ::operator new(bytes, std::align_val_t{bytes});
#if defined(MADV_HUGEPAGE)
    if (bytes >= kLargePage)
        madvise(block, bytes, MADV_HUGEPAGE); // Only advice: without it the pages are merely small.
#endif
    return block;
}

} // namespace Platform
