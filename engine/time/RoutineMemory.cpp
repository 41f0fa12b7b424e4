#include "engine/time/RoutineMemory.h"

#include <array>
#include <new>
#include <vector>

namespace Engine::RoutineMemory {

namespace {

/// Sizes are rounded up to steps of this many bytes; larger blocks than the last class are not kept.
constexpr std::size_t Step = 64;
constexpr std::size_t Classes = 32;

struct FreeBlocks {
  std::array<std::vector<void*>, Classes> bySize;
  ~FreeBlocks() {
    for (auto& blocks : bySize) {
      for (void* block : blocks) ::operator delete(block);
    }
  }
};

FreeBlocks& Free() {
  thread_local FreeBlocks blocks;
  return blocks;
}

/// The class of a size, or `Classes` for one too large to keep.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }

}  // namespace

void* Take(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= Classes) return ::operator new(size);
  std::vector<void*>& blocks = Free().bySize[sizeClass];
  if (blocks.empty()) return ::operator new((sizeClass + 1) * Step);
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
  std::vector<void*>& blocks = Free().bySize[sizeClass];
  try {
    blocks.push_back(block);
  } catch (...) {
    ::operator delete(block);
  }
}

}  // namespace Engine::RoutineMemory
