/*
 * Writes the player's number into the label, follows its change event while enabled, and turns the
 * label every frame to suit the camera. Fading is separate: it touches only the group's opacity,
 * so text and rotation are still updated while the label is faded out.
 */
#include "game/player/PlayerWorldCanvas.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"
#include "game/player/PlayerNumber.h"

namespace Ravlin::Player {

namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

void PlayerWorldCanvas::Fields(Engine::FieldVisitor& visitor) {
  visitor("playerNumber", playerNumber);
  visitor("canvasGroup", canvasGroup);
  visitor("numberText", numberText);
}

void PlayerWorldCanvas::OnCreate() {
  _camera = Engine::Camera::Main(World());
  if (!playerNumber) playerNumber = GetInParents<PlayerNumber>();
}

void PlayerWorldCanvas::OnEnabled() {
  if (!playerNumber) return;
  playerNumber->OnCurrentNumberChanged.Subscribe(this, &PlayerWorldCanvas::ShowNumber);
  // The event tells of later changes, so the number already held has to be written here.
  ShowNumber(playerNumber->CurrentNumber());
}

void PlayerWorldCanvas::OnDisabled() {
  if (playerNumber) playerNumber->OnCurrentNumberChanged.Unsubscribe(this, &PlayerWorldCanvas::ShowNumber);
}

void PlayerWorldCanvas::ShowNumber(int number) {
  if (numberText) numberText->text = std::to_string(number) + "$";
}

void PlayerWorldCanvas::OnFrame() {
  if (!_camera || !playerNumber) return;
  // Runs from the camera to the player, so the label's forward direction points away from the
  // viewer.
  const Engine::Vector3 view = playerNumber->GetTransform().Position() - _camera->GetTransform().Position();
  GetTransform().SetRotation(Engine::Quaternion::LookRotation(view));
}

void PlayerWorldCanvas::SetActive(bool value) {
  if (value == _isActive) return;
  _isActive = value;
  if (!canvasGroup) return;
  // A fade still running is dropped first, or two fades would write the same opacity.
  World().Tweens().Kill(canvasGroup.Get());
  const float end = value ? 1.0f : 0.0f;
  Engine::ScreenGroup* group = canvasGroup.Get();
  // Starts from the opposite end: showing runs from 0 to 1, hiding from 1 to 0.
  Engine::UiTweens::Fade(*group, end, FadeSeconds).From(1.0f - end).OnComplete([group, end] { group->alpha = end; });
}

}  // namespace Ravlin::Player
