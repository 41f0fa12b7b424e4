#pragma once

#include <string>

#include "framework/ui/buttons/ActionButtonFunction.h"
#include "framework/ui/buttons/SimpleButton.h"

namespace Velkor::GameLoopSystem {
class GameManager;
class PauseManager;
}  // namespace Velkor::GameLoopSystem

namespace Velkor::UI::Core {

/// A button that drives the game loop (start, pause, unpause, lose, win, reload) or opens the privacy policy,
/// after its click sound.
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
};

}  // namespace Velkor::UI::Core
