#pragma once

#include <cstdint>

namespace Engine {
class KeyValueStore;
}

namespace Velkor::Core {

/// Counts the runs of the application that ended with a quit notification, kept under "CurrentSessionKey".
class GameStatus {
public:
  /// Reads the count from `store` (0 when absent).
  explicit GameStatus(Engine::KeyValueStore& store);

  std::int32_t CurrentSessionCount() const { return _currentSessionCount; }
  /// Counts one more finished run (held at the largest 32-bit count) and writes it at once. It does not end the
  /// application.
  void QuitGame();

private:
  Engine::KeyValueStore* _store;
  std::int32_t _currentSessionCount;
};

}  // namespace Velkor::Core
