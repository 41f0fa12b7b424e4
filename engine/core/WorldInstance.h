#pragma once

#include "engine/core/Ref.h"
#include "engine/core/WorldContext.h"

namespace Engine {

/// The single instance of a manager in the world running on this thread: what a manager's static
/// `Instance()` hands out. It reads null once that instance is destroyed, and in a world that has none.
template <class T>
class WorldInstance {
public:
  WorldInstance& operator=(T* instance) {
    _ref.Get() = instance;
    return *this;
  }
  T* Get() const { return _ref.Get().Get(); }
  explicit operator bool() const { return Get() != nullptr; }

private:
  WorldLocal<Ref<T>> _ref;
};

}  // namespace Engine
