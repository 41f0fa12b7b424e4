#pragma once

#include "engine/core/Ref.h"
#include "game/core/Character.h"

namespace Ravlin::Player {

class PlayerInputs;
class PlayerNumber;

/// The player's character motor: its first real deflection starts the match; while the match runs it turns
/// towards the direction of travel and walks at a speed proportional to the deflection.
class PlayerController final : public Core::Character {
public:
  Engine::Ref<PlayerNumber> playerNumber;
  Engine::Ref<PlayerInputs> playerInputs;
  /// Turn towards the camera while the stick is released.
  bool lookAtCameraWhenStop = false;
  /// Units per second at full deflection.
  float moveSpeed = 10.0f;
  float rotateSpeed = 10.0f;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnFrame() override;

private:
  bool _gameStarted = false;
};

}  // namespace Ravlin::Player
