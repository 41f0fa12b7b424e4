#pragma once

#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::Player {

/// The player's number controller: reaching the goal wins the match.
class PlayerNumber final : public NumberSystem::CharacterNumberController {
public:
  void Win() override;
};

}  // namespace Ravlin::Player
