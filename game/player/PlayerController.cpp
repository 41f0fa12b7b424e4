/*
 * Turns the stick's camera-relative deflection into the character's turning and walking, once a
 * frame. The first deflection past the threshold also starts the match, once per component, and it
 * is handled before the check for a running match, which would otherwise block it.
 */
#include "game/player/PlayerController.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/gameloop/GameManager.h"
#include "game/core/Directions.h"
#include "game/player/PlayerInputs.h"
#include "game/player/PlayerNumber.h"

namespace Ravlin::Player {

namespace {

constexpr float DeflectionThreshold = 0.1f;

}  // namespace

void PlayerController::Fields(Engine::FieldVisitor& visitor) {
  Character::Fields(visitor);
  visitor("playerNumber", playerNumber);
  visitor("playerInputs", playerInputs);
  visitor("lookAtCameraWhenStop", lookAtCameraWhenStop);
  visitor("moveSpeed", moveSpeed);
  visitor("rotateSpeed", rotateSpeed);
}

void PlayerController::OnFrame() {
  Character::OnFrame();
  if (!playerInputs) return;
  const Engine::Vector3 input = playerInputs->InputsBasedOnCamera();
  const bool deflected = input.Magnitude() > DeflectionThreshold;
  if (deflected && !_gameStarted) {
    _gameStarted = true;
    if (auto* game = Velkor::GameLoopSystem::GameManager::Instance()) game->StartGame();
  }
  // `CustomMoveTo` is asked first, so it is called even before the match runs or during a fall;
  // when it returns true, the stick moves nothing this frame.
  if ((playerNumber && playerNumber->CustomMoveTo()) || !IsGameOn() || IsFalling()) return;
  if (deflected) {
    const Engine::Vector3 flat{input.x, 0.0f, input.z};
    Core::TurnTowards(GetTransform(), flat, World().Time().DeltaTime() * rotateSpeed);
    // A deflection of 0.5 at speed 10 over a 0.02 s frame moves 0.1 units.
    MoveController(flat * World().Time().DeltaTime() * moveSpeed);
  } else if (lookAtCameraWhenStop) {
    Core::TurnTowards(GetTransform(), playerInputs->GetCameraPosition() - GetTransform().Position(),
                      World().Time().DeltaTime() * rotateSpeed);
  }
}

}  // namespace Ravlin::Player
