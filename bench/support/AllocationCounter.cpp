#include "bench/support/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};

void* CountedMalloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

// Bullet allocates through its own hooks (malloc underneath), not operator new; they count here too. Both hooks
// stay on malloc and free, so a block Bullet made before this ran is still freed rightly.
const bool bulletCounted = [] {
  btAlignedAllocSetCustom(CountedMalloc, std::free);
  return true;
}();

}  // namespace

namespace Bench {
std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace Bench

void* operator new(std::size_t size) {
  if (void* memory = CountedMalloc(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
