#pragma once

#include <string>

#include "framework/ui/ask/Question.h"
#include "framework/ui/buttons/ActionButtonFunction.h"
#include "framework/ui/buttons/SimpleButton.h"

namespace Velkor::GameLoopSystem {
class GameManager;
class PauseManager;
}  // namespace Velkor::GameLoopSystem

namespace Velkor::Core {
class VelkorManager;
}

namespace Velkor::WalletSystem {
class Wallet;
}
namespace Velkor::ScoreSystem {
class ScoreData;
}

namespace Velkor::UI::Core {

/// A button that drives the game loop (start, pause, unpause, lose, win, reload), opens the privacy policy, asks
/// whether to reset all game data, or serves testing (money, a test question, toast and score), after its click
/// sound.
class ActionButton : public Components::SimpleButton {
public:
  /// Designer-set.
  ActionButtonFunction function = ActionButtonFunction::StartGame;

  ActionButtonFunction Function() const { return function; }
  std::string GetRenameName() const override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void Click() override;

private:
  /// The scene's game manager, or null after an error line that names what the tap could not do.
  GameLoopSystem::GameManager* FindGameManager() const;
  GameLoopSystem::PauseManager* FindPauseManager() const;
  void ReportMissing(const std::string& what) const;
  void AskResetGame() const;
  void AskTestQuestion() const;
  /// The toast that tells the player the privacy policy's page did not open, with its address.
  static void NotifyPageNotOpened(Velkor::Core::VelkorManager& engine);
  /// The money wallet, or null after an error line.
  WalletSystem::Wallet* FindMoneyWallet() const;
  /// The main score, or null after an error line.
  ScoreSystem::ScoreData* FindMainScore() const;
  /// "Yes" (cyan) runs `onYes`, "No" (red) does nothing.
  static AskSystem::Question YesNoQuestion(std::string text, void (*onYes)());
};

}  // namespace Velkor::UI::Core
