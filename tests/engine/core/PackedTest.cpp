#include "engine/core/Packed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PACKED_IS_HEAP
#endif
#endif

class Base : public PackedInMemory {
public:
    virtual ~Base() = default;
};

struct Larger final : Base {
    std::int64_t fields[9] = {};
};

struct alignas(64) OverAligned : PackedInMemory {
    char byte = 0;
};

std::uintptr_t Address(const void* place) {
    return reinterpret_cast<std::uintptr_t>(place);
}

TEST(PackedTest, ThingsOfOneSizeStandSideBySideAndAPlaceFreedIsTakenAgain) {
#ifdef PACKED_IS_HEAP
    GTEST_SKIP() << "Under the address sanitizer packed memory is the ordinary heap.";
#endif
    constexpr std::size_t kSize = 200; // A size that nothing else in this test uses.
    std::vector<void*> places;
    for (int count = 0; count < 1000; ++count)
        places.push_back(Packed::Allocate(kSize));
    int besideTheLast = 0;
    for (std::size_t index = 1; index < places.size(); ++index)
        besideTheLast += Address(places[index]) == Address(places[index - 1]) + 208;
    EXPECT_GE(besideTheLast, 990); // Only where one block ends and the next begins.

    void* freed = places[500];
    Packed::Free(freed, kSize);
    EXPECT_EQ(Packed::Allocate(kSize), freed);
    for (void* place : places)
        Packed::Free(place, kSize);
}

TEST(PackedTest, DeletingThroughABaseFreesTheWholeObject) {
#ifdef PACKED_IS_HEAP
    GTEST_SKIP() << "Under the address sanitizer packed memory is the ordinary heap.";
#endif
    std::unique_ptr<Base> object = std::make_unique<Larger>();
    const void* place = object.get();
    object.reset();
    // Had it been freed as a Base, a Base would get its place back, and a Larger would not.
    const auto again = std::make_unique<Larger>();
    EXPECT_EQ(again.get(), place);
}

TEST(PackedTest, LargeAndOverAlignedThingsComeFromTheHeapIntact) {
    const auto aligned = std::make_unique<OverAligned>();
    EXPECT_EQ(Address(aligned.get()) % 64, 0u);

    std::vector<int, Packed::Allocator<int>> large(1000, 7); // 4,000 bytes: past the largest packed size.
    large.push_back(8);
    EXPECT_EQ(large[999], 7);
    EXPECT_EQ(large.back(), 8);
}

} // namespace
} // namespace Engine
