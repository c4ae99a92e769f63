// Memory for the many small things that every frame visits in turn: components, scene objects, routines and tweens.
// Those of one size stand side by side in the order they were made, so that a pass over them reads memory as it lies,
// instead of fetching a line here and a line there. The process owns the blocks; a freed place is used again for the
// next of its size. Any thread may allocate and free.
//
// Under the address sanitizer everything comes from the ordinary heap, so that a use after free is still caught.
#pragma once

#include <cstddef>
#include <new>

namespace Engine {
namespace Packed {

void* Allocate(std::size_t size);
/// `size` is what was asked of Allocate.
void Free(void* place, std::size_t size) noexcept;

/// For allocate_shared, and for containers whose elements are visited in turn.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) {} // NOLINT(google-explicit-constructor): allocators convert freely.

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* place, std::size_t count) noexcept { Free(place, count * sizeof(T)); }

    template <class U>
    friend bool operator==(Allocator /*left*/, Allocator<U> /*right*/) {
        return true;
    }
};

} // namespace Packed

/// A base that puts a class and everything derived from it into packed memory. Deleting through a base pointer needs a
/// virtual destructor, as always; the size freed is then that of the whole object.
struct PackedInMemory {
    static void* operator new(std::size_t size) { return Packed::Allocate(size); }
    static void operator delete(void* place, std::size_t size) noexcept { Packed::Free(place, size); }
    // Over-aligned types go to the ordinary heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* place, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(place, size, alignment);
    }
};

} // namespace Engine
