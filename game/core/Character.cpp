/*
 * Moves a character in two phases per frame. OnFrame updates the fall, the ground check, gravity
 * and the airborne timer; OnAfterFrame then adds up the own steps, gravity, push and knock-back
 * and moves the controller once. Steering and other characters only deposit motion in between, so
 * the order in which they run does not change how their steps add up. Both phases do nothing while
 * a companion is missing.
 */
#include "game/core/Character.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/world/World.h"
#include "game/core/Directions.h"
#include "game/core/Health.h"
#include "game/core/LevelManager.h"

namespace Ravlin::Core {

namespace {

constexpr float GroundedPressDown = -5.0f;
constexpr float LongestAirborneSeconds = 2.0f;
constexpr float KnockBackCutOff = 0.1f;
constexpr float KnockBackDecayPerSecond = 10.0f;
constexpr float MovingSpeed = 0.1f;
/// A body hit while moving down more steeply than this share is left alone.
constexpr float SteepestPushingDescent = -0.3f;

}  // namespace

void Character::Fields(Engine::FieldVisitor& visitor) {
  visitor("pushPower", pushPower);
  visitor("fallFor", fallFor);
  visitor("priority", priority);
  visitor("pushOtherCharacterForce", pushOtherCharacterForce);
  visitor("inAirDrag", inAirDrag);
  visitor("groundLayer", groundLayer);
  visitor("gravity", gravity);
  visitor("feetRadius", feetRadius);
  visitor("canFall", canFall);
  visitor("health", health);
}

Health* Character::GetHealth() { return health.Get(); }

DamageResultData Character::Damage(DamageData damageData) {
  // Without a health the request comes back with zero damage and a living target.
  if (!health) return {std::move(damageData), 0.0f, false};
  return health->Damage(std::move(damageData));
}

void Character::OnCreate() {
  // A health that is already assigned wins over the one on the object.
  if (!health) health = Get<Health>();
  _controller = Get<Engine::CapsuleController>();
}

bool Character::HasCompanions() {
  if (health && _controller) return true;
  if (!_reportedMissingCompanion) {
    World().Log().Error("Character on " + Object().Name() +
                        ": needs a Health and a CapsuleController on its object; it stands still");
    // Checked twice per frame, so the flag keeps the log to one line per character.
    _reportedMissingCompanion = true;
  }
  return false;
}

void Character::OnFrame() {
  if (!HasCompanions()) return;
  const float deltaTime = World().Time().DeltaTime();
  if (_isFalling) {
    _fallTimer += deltaTime;
    // Forced, so the character gets up even if canFall was switched off during the fall.
    if (_fallTimer >= fallFor) SetFall(false, true);
  }
  // The ground check comes first because gravity and the airborne timer both depend on its result.
  HandleIsGrounded();
  HandleGravity();
  if (_isGrounded) return;
  _timeSinceLostGround += deltaTime;
  // The timer also runs while the game is off; only the kill waits for the game to be on.
  if (_isGameOn && _timeSinceLostGround > LongestAirborneSeconds && health->IsAlive()) health->ForceDie();
}

bool Character::HandleIsGrounded() {
  // The layers are a bit mask: layer 6 alone is 1 << 6, or 64.
  SetIsGrounded(World().Physics().CheckSphere(GetTransform().Position(), feetRadius, groundLayer));
  return _isGrounded;
}

void Character::SetIsGrounded(bool isGrounded) {
  if (isGrounded == _isGrounded) return;
  _isGrounded = isGrounded;
  OnIsGroundedChangedEvent.Raise(isGrounded);
  OnIsGroundedChanged(isGrounded);
  // Cleared on landing and on leaving the ground, so each airborne spell counts from zero.
  _timeSinceLostGround = 0.0f;
}

void Character::HandleGravity() {
  _gravityForce.y += gravity * World().Time().DeltaTime();
  // On the ground the speed is held at a small downward value instead of growing, which keeps the
  // capsule pressed to the floor. At 0.02 s and gravity -15, -5 becomes -5.3 and is set back to
  // -5. An upward speed is left alone.
  if (_gravityForce.y < 0.0f && _isGrounded) _gravityForce = {0.0f, GroundedPressDown, 0.0f};
}

void Character::OnAfterFrame() {
  if (!HasCompanions()) return;
  ApplyFinalMovements();
}

void Character::ApplyFinalMovements() {
  const float deltaTime = World().Time().DeltaTime();
  // Air drag scales only the character's own steps; push and gravity keep their full size.
  const Engine::Vector3 own = _isGrounded ? _movementsMotion : _movementsMotion * inAirDrag;
  const Engine::Vector3 fall = _gravityForce * deltaTime;
  Engine::Vector3 displacement = own + fall + _pushMotion;
  // A pushed character never walks against the push with a longer step than the push.
  const float push = _pushMotion.Magnitude();
  // The own step is dropped whole, whatever its direction, and is measured before air drag. A push
  // of 2 units per second at 0.02 s is 0.04: an own step of 0.1 is dropped, one of 0.03 still
  // adds.
  if (push > 0.0f && _movementsMotion.Magnitude() > push) displacement = _pushMotion + fall;
  if (_knockBackVelocity.Magnitude() > KnockBackCutOff) {
    displacement += _knockBackVelocity * deltaTime;
    const float decay = std::clamp(deltaTime * KnockBackDecayPerSecond, 0.0f, 1.0f);
    // At 0.02 s the factor is 0.2, so a fifth of the speed goes each frame; the clamp makes frames
    // of 0.1 s or longer end it at once.
    _knockBackVelocity = Engine::Vector3::Lerp(_knockBackVelocity, Engine::Vector3::Zero(), decay);
  }
  _controller->Move(displacement);
  // Both are displacements for one frame; since MoveController adds up, a leftover would be walked
  // again next frame.
  _movementsMotion = Engine::Vector3::Zero();
  _pushMotion = Engine::Vector3::Zero();
}

void Character::OnControllerHit(const Engine::ControllerHit& hit) {
  if (hit.collider == nullptr) return;
  auto* other = hit.collider->Object().GetInChildren<Character>();
  // Characters of equal rank do not push each other.
  if (other != nullptr && other != this && other->priority < priority) {
    const Engine::Vector3 away = UnitOrZero(other->GetTransform().Position() - GetTransform().Position());
    other->Push(away * pushOtherCharacterForce);
  }
  Engine::PhysicsBody* body = hit.collider->AttachedBody();
  // Static colliders have no body, kinematic ones are not moved by velocity, and a steep descent
  // means landing on the body rather than walking into it.
  if (body == nullptr || body->isKinematic || hit.moveDirection.y < SteepestPushingDescent) return;
  body->SetVelocity({hit.moveDirection.x * pushPower, 0.0f, hit.moveDirection.z * pushPower});
}

void Character::MoveController(Engine::Vector3 motion) { _movementsMotion += motion; }

void Character::Push(Engine::Vector3 controllerVelocity) {
  // Assigned rather than added, so of several pushes before a move the last one counts.
  _pushMotion = controllerVelocity * World().Time().DeltaTime();
}

void Character::KnockBack(Engine::Vector3 velocity) { _knockBackVelocity = velocity; }

bool Character::SetFall(bool fall, bool forceFall) {
  if (!canFall && !forceFall) return fall;
  // Asking again during a fall changes nothing, so it does not restart the timer.
  if (_isFalling == fall) return false;
  _isFalling = fall;
  OnFallEvent.Raise(fall);
  _fallTimer = 0.0f;
  return true;
}

bool Character::IsMoving() const {
  if (!_controller) return false;
  const Engine::Vector3 velocity = _controller->Velocity();
  // The vertical part is left out so that falling or the press towards the ground does not count
  // as moving.
  return Engine::Vector3(velocity.x, 0.0f, velocity.z).Magnitude() > MovingSpeed;
}

void Character::StartGame() {
  _isGameOn = true;
  _isGameOver = false;
}

void Character::EndGame() {
  _isGameOn = false;
  _isGameOver = true;
}

void Character::OnDieHealthEvent() {
  // In a scene without a match manager only this character's own game ends.
  if (LevelManager* level = LevelManager::Instance()) level->LoseGame();
  EndGame();
}

}  // namespace Ravlin::Core
