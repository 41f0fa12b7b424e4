#pragma once

#include <cstdint>
#include <string>

namespace Velkor::Core {

/// The engine-wide actions broadcast through `GameActionEvent`.
enum class GameActionType : std::int32_t {
  None = 0,
  EndGame = 1,
  StartGame = 2,
  LoseGame = 3,
  WinGame = 4,
  ReloadGame = 5,
  Pause = 6,
  UnPause = 7,
  SceneLoaded = 8,
  Save = 9,
};

/// The enumerator's name ("StartGame"); a value outside the enumeration gives its number.
std::string ToString(GameActionType type);

}  // namespace Velkor::Core
