#include "framework/ui/buttons/ActionButton.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/EnumText.h"
#include "framework/core/GameManager.h"
#include "framework/core/PauseManager.h"
#include "framework/core/VelkorManager.h"

namespace Velkor::UI::Core {

using GameLoopSystem::GameManager;
using GameLoopSystem::PauseManager;

void ActionButton::Fields(Engine::FieldVisitor& visitor) {
  SimpleButton::Fields(visitor);
  visitor("function", function);
}

std::string ActionButton::GetRenameName() const { return "Action Button - " + Velkor::Core::EnumText(function); }

void ActionButton::Click() {
  SimpleButton::Click();
  switch (function) {
    case ActionButtonFunction::StartGame:
      if (GameManager* game = FindGameManager()) game->StartGame();
      break;
    case ActionButtonFunction::Pause:
      if (PauseManager* pause = FindPauseManager()) pause->Pause();
      break;
    case ActionButtonFunction::UnPause:
      if (PauseManager* pause = FindPauseManager()) pause->UnPause();
      break;
    case ActionButtonFunction::Lose:
      if (GameManager* game = FindGameManager()) game->LoseGame();
      break;
    case ActionButtonFunction::Win:
      if (GameManager* game = FindGameManager()) game->WinGame();
      break;
    case ActionButtonFunction::ReloadGame:
      if (GameManager* game = FindGameManager()) game->RestartGame();
      break;
    case ActionButtonFunction::PrivacyPolicy:
      if (Velkor::Core::VelkorManager* engine = Velkor::Core::VelkorManager::Instance()) {
        engine->OpenPrivacyPolicy();
      } else {
        ReportMissing("no VelkorManager is running");
      }
      break;
    default:
      // The wallet, data reset and test functions belong to their own modules.
      break;
  }
}

GameManager* ActionButton::FindGameManager() const {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) ReportMissing("there is no GameManager in the scene");
  return game;
}

PauseManager* ActionButton::FindPauseManager() const {
  GameManager* game = FindGameManager();
  if (game == nullptr) return nullptr;
  if (game->PauseManager() == nullptr) ReportMissing("the GameManager has no pauseManager assigned");
  return game->PauseManager();
}

void ActionButton::ReportMissing(const std::string& what) const {
  World().Log().Error("ActionButton " + Velkor::Core::EnumText(function) + " on " + Object().Name() + ": " + what +
                      "; the tap does nothing.");
}

}  // namespace Velkor::UI::Core
