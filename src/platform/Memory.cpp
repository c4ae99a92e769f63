#include "platform/Memory.h"

#include <unistd.h>

#include <fstream>

namespace Platform {

std::int64_t ResidentBytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace Platform
