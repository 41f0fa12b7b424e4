/*
 * Searches a loaded scene for the components a match relies on and joins the names of the absent
 * ones into one line. A level loader that is found is also asked for its references and its level.
 */
#include "app/game/ScenePieces.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/OnScreenJoystick.h"
#include "framework/gameloop/GameManager.h"
#include "framework/gameloop/PauseManager.h"
#include "framework/ui/menus/GameLoopUI.h"
#include "framework/ui/menus/MenuManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PoolManager.h"
#include "game/level/LevelLoader.h"
#include "game/numbers/TeamManager.h"

namespace App::ScenePieces {

namespace {

// Goes root by root and stops at the first hit; null means that no root has one.
template <class T>
const T* First(const Engine::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (const T* found = root->GetInChildren<T>(true)) return found;
  }
  return nullptr;
}

}  // namespace

std::string Missing(const Engine::Scene& scene) {
  std::vector<std::string> missing;
  // The order of the calls below is the order of the names in the message.
  const auto need = [&](bool present, const char* piece) {
    if (!present) missing.emplace_back(piece);
  };
  need(First<Velkor::GameLoopSystem::GameManager>(scene) != nullptr, "a GameManager");
  need(First<Velkor::GameLoopSystem::PauseManager>(scene) != nullptr, "a PauseManager");
  need(First<Ravlin::Core::LevelManager>(scene) != nullptr, "a LevelManager (the match)");
  need(First<Ravlin::NumberSystem::TeamManager>(scene) != nullptr, "a TeamManager");
  need(First<Ravlin::Core::PoolManager>(scene) != nullptr, "a PoolManager");
  need(First<Engine::OnScreenJoystick>(scene) != nullptr, "an OnScreenJoystick");
  need(First<Velkor::UI::MenuSystem::MenuManager>(scene) != nullptr, "a MenuManager");
  need(First<Velkor::GameLoopSystem::GameLoopUI>(scene) != nullptr, "a GameLoopUI");
  const auto* loader = First<Ravlin::LevelSystem::LevelLoader>(scene);
  need(loader != nullptr, "a LevelLoader");
  // Asked only of a loader that exists, so a missing one is reported once and not followed by its
  // parts.
  if (loader != nullptr) {
    need(static_cast<bool>(loader->match), "the LevelLoader's match");
    need(static_cast<bool>(loader->joystick), "the LevelLoader's joystick");
    // A level number of 0 stands for no level loaded.
    need(loader->LevelNumber() != 0, "a level that loads");
  }
  std::string named;
  // The comma goes before each name but the first.
  for (const std::string& piece : missing) named += (named.empty() ? "" : ", ") + piece;
  return named;
}

}  // namespace App::ScenePieces
