#pragma once

#include <cstddef>

/// Memory for routines that is handed back for the next routine instead of freed: a routine's coroutine frame
/// and its scheduler's record come from here, so starting a routine allocates nothing once one of its size has
/// ended before. Blocks are kept per size class, per thread, and freed when the thread ends.
namespace Engine::RoutineMemory {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;
/// Makes free blocks now, until this thread has at least `count` of every size up to `upToSize` bytes, so
/// the first routines of a game take blocks made before it started.
void Reserve(std::size_t count, std::size_t upToSize);
/// The free blocks this thread holds for a block of `size` bytes (0 for sizes that are not kept).
std::size_t FreeCount(std::size_t size);

/// An allocator over it, for the scheduler's shared records.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace Engine::RoutineMemory
