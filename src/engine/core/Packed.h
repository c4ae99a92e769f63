// Memory for the many small things that every frame visits in turn: components, scene objects, routines and tweens.
// Things of one family and one size stand side by side in the order they were made, so that a pass over them reads
// memory as it lies, instead of fetching a line here and a line there. Families keep apart what different passes walk,
// even when it is of one size. The process owns the blocks; a freed place is used again for the next of its family and
// size. Any thread may allocate and free.
//
// Under the address sanitizer everything comes from the ordinary heap, so that a use after free is still caught.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace Engine {
namespace Packed {

using Family = std::uint32_t;

Family NewFamily();
/// One family for each T.
template <class T>
Family FamilyOf() {
    static const Family family = NewFamily();
    return family;
}

void* Allocate(std::size_t size, Family family);
/// `size` and `family` are what was given to Allocate.
void Free(void* place, std::size_t size, Family family) noexcept;

/// For allocate_shared, and for containers whose elements are visited in turn, as the family of `Root`.
template <class T, class Root = T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U, Root>& /*other*/) {} // NOLINT(google-explicit-constructor): allocators convert.

    // Over-aligned types go to the ordinary heap, as with PackedInMemory.
    T* allocate(std::size_t count) {
        if constexpr (alignof(T) > alignof(std::max_align_t))
            return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{alignof(T)}));
        else
            return static_cast<T*>(Allocate(count * sizeof(T), FamilyOf<Root>()));
    }
    void deallocate(T* place, std::size_t count) noexcept {
        if constexpr (alignof(T) > alignof(std::max_align_t))
            ::operator delete(place, count * sizeof(T), std::align_val_t{alignof(T)});
        else
            Free(place, count * sizeof(T), FamilyOf<Root>());
    }

    template <class U>
    friend bool operator==(Allocator /*left*/, Allocator<U, Root> /*right*/) {
        return true;
    }
};

} // namespace Packed

/// A base that puts a class and everything derived from it into packed memory, as the family of `Root`. Deleting
/// through a base pointer needs a virtual destructor, as always; the size freed is then that of the whole object.
template <class Root>
struct PackedInMemory {
    static void* operator new(std::size_t size) { return Packed::Allocate(size, Packed::FamilyOf<Root>()); }
    static void operator delete(void* place, std::size_t size) noexcept {
        Packed::Free(place, size, Packed::FamilyOf<Root>());
    }
    // Over-aligned types go to the ordinary heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* place, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(place, size, alignment);
    }
};

} // namespace Engine
