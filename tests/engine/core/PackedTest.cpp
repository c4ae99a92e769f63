#include "engine/core/Packed.h"

#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
namespace {

class Base : public PackedInMemory<Base> {
public:
    virtual ~Base() = default;
};

struct Larger final : Base {
    std::int64_t fields[9] = {};
};

struct alignas(64) OverAligned : PackedInMemory<OverAligned> {
    char byte = 0;
};

struct alignas(64) WideOverAligned {
    char bytes[640] = {}; // Past the largest packed size.
};

std::uintptr_t Address(const void* place) {
    return reinterpret_cast<std::uintptr_t>(place);
}

/// How many of `places` stand right after the one before.
int SideBySide(const std::vector<void*>& places, std::uintptr_t step) {
    int count = 0;
    for (std::size_t index = 1; index < places.size(); ++index)
        count += Address(places[index]) == Address(places[index - 1]) + step;
    return count;
}

TEST(PackedTest, OneFamilyAndSizeStandsSideBySideApartFromOthersAndAFreedPlaceIsTakenAgain) {
    if (Platform::kHeapIsWatched)
        GTEST_SKIP() << "Under the address sanitizer packed memory is the ordinary heap.";
    constexpr std::size_t kSize = 200;
    const Packed::Family ours = Packed::NewFamily();
    const Packed::Family theirs = Packed::NewFamily();
    std::vector<void*> places;
    std::vector<void*> others;
    for (int count = 0; count < 1000; ++count) {
        places.push_back(Packed::Allocate(kSize, ours));
        others.push_back(Packed::Allocate(kSize, theirs)); // Made in turn with ours, yet kept apart.
    }
    EXPECT_GE(SideBySide(places, 208), 990); // Only where one block ends and the next begins.
    EXPECT_GE(SideBySide(others, 208), 990);

    void* freed = places[500];
    Packed::Free(freed, kSize, ours);
    others.push_back(Packed::Allocate(kSize, theirs));
    EXPECT_NE(others.back(), freed);
    EXPECT_EQ(Packed::Allocate(kSize, ours), freed);
    for (void* place : places)
        Packed::Free(place, kSize, ours);
    for (void* place : others)
        Packed::Free(place, kSize, theirs);
}

TEST(PackedTest, DeletingThroughABaseFreesTheWholeObject) {
    if (Platform::kHeapIsWatched)
        GTEST_SKIP() << "Under the address sanitizer packed memory is the ordinary heap.";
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
    // The heap aligns a large block only to 16 bytes unless asked for more; several, so that luck cannot pass.
    std::vector<std::shared_ptr<WideOverAligned>> shared;
    for (int count = 0; count < 8; ++count) {
        shared.push_back(std::allocate_shared<WideOverAligned>(Packed::Allocator<WideOverAligned>()));
        EXPECT_EQ(Address(shared.back().get()) % 64, 0u);
    }

    std::vector<int, Packed::Allocator<int>> large(1000, 7); // 4,000 bytes: past the largest packed size.
    large.push_back(8);
    EXPECT_EQ(large[999], 7);
    EXPECT_EQ(large.back(), 8);
}

} // namespace
} // namespace Engine
