#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/EnumText.h"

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

}  // namespace Velkor::Core

template <>
struct Engine::EnumNames<Velkor::Core::GameActionType> {
  static constexpr std::array<std::string_view, 10> names{
      "None", "EndGame", "StartGame", "LoseGame", "WinGame", "ReloadGame", "Pause", "UnPause", "SceneLoaded", "Save"};
};

namespace Velkor::Core {

/// The enumerator's name ("StartGame"); a value outside the enumeration gives its number.
inline std::string ToString(GameActionType type) { return EnumText(type); }

}  // namespace Velkor::Core
