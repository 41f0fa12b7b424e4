/*
 * Restores the earlier context when the current one is destroyed, and hands out slot indices
 * unique across threads.
 */
#include "engine/core/WorldContext.h"

#include <atomic>

namespace Engine {

WorldContext::~WorldContext() {
  if (_current == this) _current = _currentAfterDestruction;
}

WorldContext& WorldContext::OutsideEveryWorld() {
  thread_local WorldContext context;
  return context;
}

void WorldContext::MakeCurrentUntilDestroyed() {
  // A repeated call must not record this context as its own successor.
  if (_current != this) _currentAfterDestruction = _current;
  _current = this;
}

std::size_t WorldContext::NewSlotIndex() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine
