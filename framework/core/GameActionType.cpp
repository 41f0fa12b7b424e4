/*
 * Gives an action its readable name, as used in the log line of `GameActionEvent::Trigger`.
 */
#include "framework/core/GameActionType.h"

namespace Velkor::Core {

std::string ToString(GameActionType type) {
  // With no `default`, compilers that check switches can warn when a new action has no case.
  switch (type) {
    case GameActionType::None:
      return "None";
    case GameActionType::EndGame:
      return "EndGame";
    case GameActionType::StartGame:
      return "StartGame";
    case GameActionType::LoseGame:
      return "LoseGame";
    case GameActionType::WinGame:
      return "WinGame";
    case GameActionType::ReloadGame:
      return "ReloadGame";
    case GameActionType::Pause:
      return "Pause";
    case GameActionType::UnPause:
      return "UnPause";
    case GameActionType::SceneLoaded:
      return "SceneLoaded";
    case GameActionType::Save:
      return "Save";
  }
  // Reached only by a value that matches no case, which comes out as its number.
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Velkor::Core
