/*
 * Turns the panel towards the main camera on creation and after each frame, as its two flags
 * allow.
 */
#include "game/core/WorldCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Ravlin::Core {

void WorldCanvas::Fields(Engine::FieldVisitor& visitor) {
  visitor("faceCameraOnAwake", faceCameraOnAwake);
  visitor("updateFaceCamera", updateFaceCamera);
}

void WorldCanvas::OnCreate() {
  Camera = Engine::Camera::Main(World());
  if (faceCameraOnAwake) FaceCamera();
}

void WorldCanvas::OnAfterFrame() {
  if (updateFaceCamera) FaceCamera();
}

void WorldCanvas::FaceCamera() {
  if (!Camera) return;
  Engine::Vector3 toCamera = Camera->GetTransform().Position() - GetTransform().Position();
  // Dropping the sideways part keeps the panel from turning left or right. The negated direction
  // points its forward axis away from the camera.
  toCamera.x = 0.0f;
  GetTransform().SetRotation(Engine::Quaternion::LookRotation(-toCamera));
}

}  // namespace Ravlin::Core
