/*
 * Reads the session count once and writes it back on quit. With 4 stored, the run reports 4 and
 * leaves 5 behind; a run that never reaches `QuitGame()` is not counted.
 */
#include "framework/core/GameStatus.h"

#include "engine/save/KeyValueStore.h"

namespace Velkor::Core {

namespace {
constexpr const char* SessionKey = "CurrentSessionKey";
}  // namespace

GameStatus::GameStatus(Engine::KeyValueStore& store)
    : _store(&store), _currentSessionCount(store.Load<std::int32_t>(SessionKey, 0)) {}

void GameStatus::QuitGame() {
  ++_currentSessionCount;
  _store->Save<std::int32_t>(SessionKey, _currentSessionCount);
}

}  // namespace Velkor::Core
