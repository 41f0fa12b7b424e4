/*
 * Moves the character once a frame by the joystick and its own fall speed, and shoves the loose
 * bodies it runs into. `OnFrame` clears `_pushedThisFrame` just before `Move` and reads it just
 * after, so `OnControllerHit` has to be called during `Move` for a shove to be tracked.
 */
#include "app/demo/DemoPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/world/World.h"
#include "framework/sound/SoundManager.h"

namespace App {

namespace {

constexpr float Gravity = 9.81f;

}  // namespace

void DemoPlayer::OnFrame() {
  auto* controller = Get<Engine::CapsuleController>();
  if (controller == nullptr) return;
  const float deltaTime = World().Time().DeltaTime();
  if (deltaTime <= 0.0f) return;
  const Engine::Vector2 stick = joystick ? joystick->Direction() : Engine::Vector2{};
  const Engine::Vector3 walk = Engine::Vector3(stick.x, 0.0f, stick.y) * speed;
  // On the ground a steady 1 m/s presses the capsule down; in the air the speed grows, from 1 to
  // about 5.9 m/s after half a second.
  _fallSpeed = controller->IsGrounded() ? 1.0f : _fallSpeed + Gravity * deltaTime;

  const Engine::Vector3 before = GetTransform().Position();
  _pushedThisFrame = false;
  controller->Move((walk + Engine::Vector3::Down() * _fallSpeed) * deltaTime);
  if (!_pushedThisFrame) _pushing = false;
  // Measured from the positions, so walking against a wall adds no distance.
  const Engine::Vector3 moved = GetTransform().Position() - before;
  const float walkedBefore = _distance;
  _distance += Engine::Vector3(moved.x, 0.0f, moved.z).Magnitude();
  // With steps of 0.8 m, going from 1.5 to 1.7 m raises the count from 1 to 2 and plays one sound.
  const auto steps = [this](float metres) { return stepLength > 0.0f ? static_cast<int>(metres / stepLength) : 0; };
  auto* sound = Velkor::SoundSystem::SoundManager::Instance();
  if (sound != nullptr && steps(_distance) > steps(walkedBefore)) sound->TryPlay(StepSound);
  if (walk.SqrMagnitude() > 1e-6f) GetTransform().SetRotation(Engine::Quaternion::LookRotation(walk));
}

void DemoPlayer::OnControllerHit(const Engine::ControllerHit& hit) {
  Engine::PhysicsBody* body = hit.collider != nullptr ? hit.collider->AttachedBody() : nullptr;
  if (body == nullptr || body->isKinematic) return;
  const Engine::Vector3 along{hit.moveDirection.x, 0.0f, hit.moveDirection.z};
  // A hit from straight above has no horizontal direction to normalize.
  if (along.SqrMagnitude() < 1e-6f) return;
  const Engine::Vector3 velocity = body->Velocity();
  const Engine::Vector3 push = along.Normalized() * pushSpeed;
  body->SetVelocity({push.x, velocity.y, push.z});
  // Contact over consecutive frames counts as one push; a frame without a hit ends it.
  if (!_pushing) ++_pushes;
  _pushing = true;
  _pushedThisFrame = true;
}

}  // namespace App
