/*
 * Copies the main camera's flattened heading into the object's world rotation until the match is
 * decided, then stops.
 */
#include "game/numbers/CameraFacingBody.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/world/World.h"
#include "game/core/Directions.h"
#include "game/core/MatchState.h"

namespace Ravlin::NumberSystem {

void CameraFacingBody::OnAfterFrame() {
  if (Core::IsMatchDecided()) {
    // The local rotation is reset on the first decided frame alone, so a later turn of this object
    // is not overwritten.
    if (!_released) GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    _released = true;
    return;
  }
  _released = false;
  if (!_camera) _camera = Engine::Camera::Main(World());
  if (!_camera) return;
  const Engine::Vector3 heading = Core::FlatUnitOrZero(_camera->GetTransform().Forward());
  if (heading == Engine::Vector3::Zero()) return;
  GetTransform().SetRotation(Engine::Quaternion::LookRotation(heading));
}

}  // namespace Ravlin::NumberSystem
