/*
 * Places the race camera once per frame in one of three views: on the winner after the match, on
 * the group at the start before it, and otherwise behind the player. The views work in course
 * directions, a flat heading from the first stage to the goal that FindCourse works out once and
 * keeps. Each view computes a wanted position and rotation and passes them to MoveTowards, which
 * does the smoothing. The start and player views share _focus, so the change from one to the other
 * continues from the same point.
 */
#include "game/level/RacingCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/world/World.h"
#include "game/core/Character.h"
#include "game/core/Directions.h"
#include "game/core/LevelManager.h"
#include "game/core/MatchState.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::LevelSystem {

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Velkor::GameLoopSystem::GameLoopState;

/// Below the floor it last stood on by more than this, an airborne player is dropping off the level.
constexpr float DropDepth = 0.5f;
/// Characters this close to the player before the match stand with it at the start.
constexpr float StartGroupReach = 15.0f;
/// The game's picture is portrait, 9 wide for 16 high, whatever the window.
constexpr float PictureAspect = 9.0f / 16.0f;

}  // namespace

void RacingCamera::Fields(Engine::FieldVisitor& visitor) {
  visitor("levelLoader", levelLoader);
  visitor("offset", offset);
  visitor("lookAhead", lookAhead);
  visitor("sharpness", sharpness);
  visitor("shakeAmplitude", shakeAmplitude);
  visitor("shakeSeconds", shakeSeconds);
  visitor("winnerOffset", winnerOffset);
  visitor("winnerLookBelow", winnerLookBelow);
  visitor("winnerSharpness", winnerSharpness);
}

void RacingCamera::Shake() {
  // Fetched here as well, so that a shake asked for before the first camera update still finds the
  // camera.
  if (!_camera) _camera = Get<Engine::Camera>();
  if (_camera) _camera->Shake(shakeAmplitude, shakeSeconds);
}

bool RacingCamera::FindCourse() {
  if (_courseKnown) return true;
  const Level* level = levelLoader ? levelLoader->LoadedLevel() : nullptr;
  // Nothing is stored on failure, so the search is repeated next frame until the level is there.
  if (level == nullptr || level->stages.empty() || !level->stages.front()) return false;
  const Goal* goal = level->GetInChildren<Goal>();
  const Vector3 start = level->stages.front()->GetTransform().Position();
  // Without a goal, a point just ahead of the start stands in for it and gives a forward heading.
  _goal = goal != nullptr ? goal->GetTransform().Position() : start + Vector3::Forward();
  const Vector3 heading = Core::FlatUnitOrZero(_goal - start);
  _heading = heading == Vector3::Zero() ? Vector3::Forward() : heading;
  _courseKnown = true;
  return true;
}

Vector3 RacingCamera::InCourse(Vector3 local) const {
  // With heading (1, 0, 0) right is (0, 0, -1), so a local (0, 10, -8) becomes (-8, 10, 0): ten up
  // and eight back from the goal.
  const Vector3 right = Vector3::Cross(Vector3::Up(), _heading);
  return right * local.x + Vector3::Up() * local.y + _heading * local.z;
}

// Needs a level loader and a known course, both checked by the caller. After a loss it picks the
// rival nearest the goal, afresh each frame; null lets the caller go on to its other views.
NumberSystem::CharacterNumberController* RacingCamera::Winner() const {
  const GameLoopState state = Core::CurrentLoopState();
  if (state == GameLoopState::Win) return levelLoader->PlayerCharacter();
  if (state != GameLoopState::Lose || !levelLoader->match) return nullptr;
  NumberSystem::CharacterNumberController* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const Engine::Ref<Core::Character>& character : levelLoader->match->allCharacters) {
    auto* number = character ? character->Get<NumberSystem::CharacterNumberController>() : nullptr;
    if (number == nullptr || number->TeamType() == Core::TeamType::Player) continue;
    const float distance = Vector3::Distance(number->GetTransform().Position(), _goal);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = number;
    }
  }
  return nearest;
}

void RacingCamera::FollowPlayer(const NumberSystem::CharacterNumberController& player) {
  const Vector3 feet = player.GetTransform().Position();
  const Core::Character* motor = player.character.Get();
  const bool grounded = motor == nullptr || motor->IsGrounded();
  // Height follows the feet only on the ground, so a jump does not move the view up and down. The
  // very first placement takes the height in any case.
  if (!_placed || grounded) _focus.y = feet.y;
  // With the last floor at height 4, airborne feet at 3.6 are still a jump, while 3.4 counts as
  // dropping.
  const bool dropping = !grounded && feet.y < _focus.y - DropDepth;
  const bool down = dropping || (motor != nullptr && motor->IsFalling());
  // Shakes on the change to going down, not on each frame of the fall.
  if (down && !_wasDown) Shake();
  _wasDown = down;
  // While it drops, the view stays on the floor it left instead of following it down the cliff.
  if (!dropping) {
    _focus.x = feet.x;
    _focus.z = feet.z;
  }
  const Vector3 look = _focus + _heading * lookAhead;
  const Vector3 at = _focus + InCourse(offset);
  MoveTowards(at, Quaternion::LookRotation(look - at), sharpness);
}

void RacingCamera::FrameStartGroup(const NumberSystem::CharacterNumberController& player) {
  const Vector3 feet = player.GetTransform().Position();
  const Vector3 right = InCourse(Vector3::Right());
  // Both ends start at 0, the player's own place, so the span includes the player even when nobody
  // else is near.
  float leftmost = 0.0f;
  float rightmost = 0.0f;
  for (const Engine::Ref<Core::Character>& character : levelLoader->match->allCharacters) {
    if (!character) continue;
    const Vector3 apart = character->GetTransform().Position() - feet;
    if (Vector3(apart.x, 0.0f, apart.z).Magnitude() > StartGroupReach) continue;
    leftmost = std::min(leftmost, Vector3::Dot(apart, right));
    rightmost = std::max(rightmost, Vector3::Dot(apart, right));
  }
  const float fieldOfView = _camera ? _camera->fieldOfView : 60.0f;
  // Half the picture's width seen at distance 1, taking the field of view as vertical: 60 degrees
  // gives 0.577 * 0.5625, about 0.325.
  const float halfWidth = std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f) * PictureAspect;
  // The distance at which half the group plus the margin fits. A group 6 wide with a margin of 1
  // needs 4 / 0.325, about 12.3; with an offset of length 10 the scale is 1.23. The lower bound of
  // 1 keeps the camera from coming closer than the normal offset.
  const float wanted = ((rightmost - leftmost) / 2.0f + startMargin) / halfWidth;
  const float scale = std::max(1.0f, wanted / offset.Magnitude());
  _focus = feet + right * ((leftmost + rightmost) / 2.0f);
  const Vector3 at = _focus + InCourse(offset * scale);
  // Offset and look-ahead grow by the same factor, so the viewing direction equals that of
  // FollowPlayer and only the distance differs.
  MoveTowards(at, Quaternion::LookRotation(_focus + _heading * (lookAhead * scale) - at), sharpness);
}

void RacingCamera::MoveTowards(Vector3 position, Quaternion rotation, float rate) {
  Engine::Transform& camera = GetTransform();
  // The first placement, or a rate of zero, jumps straight to the target. Otherwise rate 5 over
  // 0.1 seconds closes about 39 percent of the way, and two steps of 0.05 seconds close the same
  // share together.
  if (_placed && rate > 0.0f) {
    // Frame-rate independent: the share of the way closed depends only on the time that passed.
    const float share = 1.0f - std::exp(-rate * World().Time().DeltaTime());
    position = Vector3::Lerp(camera.Position(), position, share);
    rotation = Quaternion::Slerp(camera.Rotation(), rotation, share);
  }
  _placed = true;
  camera.SetPositionAndRotation(position, rotation);
}

void RacingCamera::OnAfterFrame() {
  const NumberSystem::CharacterNumberController* player = levelLoader ? levelLoader->PlayerCharacter() : nullptr;
  // The course must be known before Winner and the views run, as they use the goal and the
  // heading.
  if (player == nullptr || !FindCourse()) return;
  if (!_camera) _camera = Get<Engine::Camera>();
  if (const NumberSystem::CharacterNumberController* winner = Winner()) {
    const Vector3 feet = winner->GetTransform().Position();
    const Vector3 at = feet + InCourse(winnerOffset);
    // Aiming below the feet puts the winner higher in the picture.
    MoveTowards(at, Quaternion::LookRotation(feet - Vector3::Up() * winnerLookBelow - at), winnerSharpness);
    return;
  }
  // The match is checked here because FrameStartGroup goes through its characters without a check
  // of its own.
  if (Core::CurrentLoopState() == GameLoopState::PreGame && levelLoader->match) {
    FrameStartGroup(*player);
    return;
  }
  FollowPlayer(*player);
}

}  // namespace Ravlin::LevelSystem
