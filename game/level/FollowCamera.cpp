/*
 * Eases the camera towards a fixed offset from the player while its viewing angle stays constant,
 * because the direction comes from the offset and look-ahead and not from where the camera
 * currently is.
 */
#include "game/level/FollowCamera.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/world/World.h"
#include "game/level/LevelLoader.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::LevelSystem {

void FollowCamera::Fields(Engine::FieldVisitor& visitor) {
  visitor("levelLoader", levelLoader);
  visitor("offset", offset);
  visitor("lookAhead", lookAhead);
  visitor("sharpness", sharpness);
}

void FollowCamera::OnAfterFrame() {
  // Asked anew each frame, so a change of player is picked up; the camera then glides over, since
  // `_placed` stays set.
  const NumberSystem::CharacterNumberController* player = levelLoader ? levelLoader->PlayerCharacter() : nullptr;
  if (player == nullptr) return;
  Engine::Transform& camera = GetTransform();
  const Engine::Vector3 target = player->GetTransform().Position();
  const Engine::Vector3 wanted = target + offset;
  Engine::Vector3 at = wanted;
  if (_placed && sharpness > 0.0f) {
    // Frame-rate independent: the share of the way closed depends only on the time that passed.
    const float share = 1.0f - std::exp(-sharpness * World().Time().DeltaTime());
    // At sharpness 6, a step of 0.1 s closes about 45% of the gap, and two steps of 0.05 s close
    // the same.
    at = Engine::Vector3::Lerp(camera.Position(), wanted, share);
  }
  _placed = true;
  // The default values give (0, -11, 11), a view 45 degrees downwards.
  const Engine::Vector3 view = Engine::Vector3{-offset.x, -offset.y, lookAhead - offset.z};
  camera.SetPositionAndRotation(at, Engine::Quaternion::LookRotation(view));
}

}  // namespace Ravlin::LevelSystem
