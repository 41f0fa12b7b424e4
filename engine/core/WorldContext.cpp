#include "engine/core/WorldContext.h"

#include <atomic>

namespace Engine {

namespace {
thread_local WorldContext* current = nullptr;

WorldContext& OutsideEveryWorld() {
  thread_local WorldContext context;
  return context;
}
}  // namespace

WorldContext::~WorldContext() {
  if (current == this) current = _currentAfterDestruction;
}

WorldContext& WorldContext::Current() { return current != nullptr ? *current : OutsideEveryWorld(); }

void WorldContext::MakeCurrent() { current = this; }

void WorldContext::MakeCurrentUntilDestroyed() {
  if (current != this) _currentAfterDestruction = current;
  current = this;
}

WorldContext::Enter::Enter(WorldContext& context) : _previous(current) { current = &context; }

WorldContext::Enter::~Enter() { current = _previous; }

std::size_t WorldContext::NewSlotIndex() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine
