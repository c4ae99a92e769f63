#include "engine/core/Packed.h"

#include "platform/Memory.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <utility>

namespace Engine::Packed {
namespace {

constexpr std::size_t kStep =
    alignof(std::max_align_t);        // Sizes are rounded up to this, which keeps every place aligned.
constexpr std::size_t kLargest = 512; // Anything larger goes to the ordinary heap.
constexpr std::size_t kFirstBlockBytes = std::size_t{64} << 10;
constexpr std::size_t kLargestBlockBytes = std::size_t{2} << 20;

/// The places of one size: those freed, to be used again first, and then the rest of the newest block.
struct SizeClass {
    struct FreePlace {
        FreePlace* next;
    };
    FreePlace* freed = nullptr;
    std::byte* unused = nullptr;
    std::byte* end = nullptr;
    std::size_t nextBlockBytes = kFirstBlockBytes;
};

using SizeClasses = std::array<SizeClass, kLargest / kStep>;

struct Pools {
    std::mutex mutex;
    std::deque<SizeClasses> families; // A deque, since a family is made while others are in use.
};

Pools& ThePools() {
    // Never destroyed: things in packed memory may be freed by static destructors, in any order.
    static auto* pools = new Pools;
    return *pools;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}

void* Take(SizeClass& sizeClass, std::size_t placeBytes) {
    if (SizeClass::FreePlace* place = sizeClass.freed) {
        sizeClass.freed = place->next;
        return place;
    }
    // A difference, since adding to the null of a size not yet used would be undefined.
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.unused) < placeBytes) {
        // What is left of the old block stays unused. Blocks grow, so that a size of which there are few holds little
        // memory, and one of which there are many lies in large pages.
        const std::size_t bytes =
            std::exchange(sizeClass.nextBlockBytes, std::min(2 * sizeClass.nextBlockBytes, kLargestBlockBytes));
        sizeClass.unused = static_cast<std::byte*>(Platform::TakeAlignedBlock(bytes));
        sizeClass.end = sizeClass.unused + bytes;
    }
    return std::exchange(sizeClass.unused, sizeClass.unused + placeBytes);
}

} // namespace

Family NewFamily() {
    Pools& pools = ThePools();
    const std::scoped_lock lock(pools.mutex);
    pools.families.emplace_back();
    return static_cast<Family>(pools.families.size() - 1);
}

void* Allocate(std::size_t size, Family family) {
    if (Platform::kHeapIsWatched || size == 0 || size > kLargest)
        return ::operator new(size);
    Pools& pools = ThePools();
    const std::scoped_lock lock(pools.mutex);
    const std::size_t sizeClass = ClassOf(size);
    return Take(pools.families[family][sizeClass], (sizeClass + 1) * kStep);
}

void Free(void* place, std::size_t size, Family family) noexcept {
    if (!place)
        return;
    if (Platform::kHeapIsWatched || size == 0 || size > kLargest)
        return ::operator delete(place, size);
    Pools& pools = ThePools();
    const std::scoped_lock lock(pools.mutex);
    SizeClass& sizeClass = pools.families[family][ClassOf(size)];
    sizeClass.freed = ::new (place) SizeClass::FreePlace{sizeClass.freed};
}

} // namespace Engine::Packed
