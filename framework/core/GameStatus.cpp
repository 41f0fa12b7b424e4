#include "framework/core/GameStatus.h"

#include <limits>

#include "engine/save/KeyValueStore.h"

namespace Velkor::Core {

namespace {
constexpr const char* SessionKey = "CurrentSessionKey";
}  // namespace

GameStatus::GameStatus(Engine::KeyValueStore& store)
    : _store(&store), _currentSessionCount(store.Load<std::int32_t>(SessionKey, 0)) {}

void GameStatus::QuitGame() {
  // Held at the top of the range: a count that old (or a damaged one) stays there rather than wrapping negative.
  if (_currentSessionCount < std::numeric_limits<std::int32_t>::max()) ++_currentSessionCount;
  _store->Save<std::int32_t>(SessionKey, _currentSessionCount);
}

}  // namespace Velkor::Core
