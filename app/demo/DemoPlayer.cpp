#include "app/demo/DemoPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace App {

Engine::Vector3 DemoPlayer::KeyDirection() const {
  const Engine::Input& input = World().Input();
  Engine::Vector3 direction;
  if (input.GetKey(Engine::Key::Up) || input.GetKey(Engine::Key::W)) direction.z += 1.0f;
  if (input.GetKey(Engine::Key::Down) || input.GetKey(Engine::Key::S)) direction.z -= 1.0f;
  if (input.GetKey(Engine::Key::Right) || input.GetKey(Engine::Key::D)) direction.x += 1.0f;
  if (input.GetKey(Engine::Key::Left) || input.GetKey(Engine::Key::A)) direction.x -= 1.0f;
  return direction.SqrMagnitude() > 1.0f ? direction.Normalized() : direction;
}

void DemoPlayer::OnFrame() {
  const Engine::Vector3 direction = KeyDirection();
  if (direction.SqrMagnitude() < 1e-6f) return;
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 before = transform.Position();
  transform.SetPosition(before + direction * (speed * World().Time().DeltaTime()));
  transform.SetRotation(Engine::Quaternion::LookRotation(direction));
  _distance += (transform.Position() - before).Magnitude();
}

}  // namespace App
