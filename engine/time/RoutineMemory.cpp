#include "engine/time/RoutineMemory.h"

#include <array>
#include <new>
#include <vector>

namespace Engine::RoutineMemory {

namespace {

/// Sizes are rounded up to steps of this many bytes; larger blocks than the last class are not kept.
constexpr std::size_t Step = 64;
constexpr std::size_t Classes = 32;

struct SizeClass {
  std::vector<void*> free;
  /// Blocks of this size made so far. The free list keeps room for all of them, so a block handed back is
  /// never what makes it grow.
  std::size_t made = 0;
};

struct FreeBlocks {
  std::array<SizeClass, Classes> bySize;
  ~FreeBlocks() {
    for (SizeClass& sizeClass : bySize) {
      for (void* block : sizeClass.free) ::operator delete(block);
    }
  }
};

FreeBlocks& Free() {
  thread_local FreeBlocks blocks;
  return blocks;
}

/// The class of a size, or `Classes` for one too large to keep.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }

void* Make(std::size_t sizeClass) {
  SizeClass& blocks = Free().bySize[sizeClass];
  if (blocks.free.capacity() < blocks.made + 1) blocks.free.reserve(2 * (blocks.made + 1));
  void* block = ::operator new((sizeClass + 1) * Step);
  ++blocks.made;
  return block;
}

}  // namespace

void* Take(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= Classes) return ::operator new(size);
  std::vector<void*>& blocks = Free().bySize[sizeClass].free;
  if (blocks.empty()) return Make(sizeClass);
  void* block = blocks.back();
  blocks.pop_back();
  return block;
}

void Give(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= Classes) {
    ::operator delete(block);
    return;
  }
  std::vector<void*>& blocks = Free().bySize[sizeClass].free;
  try {
    blocks.push_back(block);
  } catch (...) {
    ::operator delete(block);
  }
}

void Reserve(std::size_t count, std::size_t upToSize) {
  for (std::size_t sizeClass = 0; sizeClass <= ClassOf(upToSize) && sizeClass < Classes; ++sizeClass) {
    std::vector<void*>& blocks = Free().bySize[sizeClass].free;
    while (blocks.size() < count) blocks.push_back(Make(sizeClass));
  }
}

std::size_t FreeCount(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  return sizeClass < Classes ? Free().bySize[sizeClass].free.size() : 0;
}

}  // namespace Engine::RoutineMemory
