#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/HealthMessages.h"
#include "game/core/IDamageable.h"

namespace Engine {
class CapsuleController;
}

namespace Ravlin::Core {

class Health;

/// The motor of every racing character. Steering elsewhere hands it a displacement for the frame; after all
/// per-frame updates it adds gravity, the push of a higher-ranked character and a decaying knock-back, and
/// moves the capsule controller of its object once. It keeps the ground check, the fall (a short stun), the
/// airborne timer that kills a character off the ground for more than 2 s while the game is on, and the
/// game-on flag the match manager switches. Needs a `Health` and a `CapsuleController` on its object.
class Character : public Engine::Component,
                  public IDamageable,
                  public IDamageHealthEventHandler,
                  public IDieHealthEventHandler {
public:
  /// True when the character starts falling, false when it gets up again.
  Engine::Event<bool> OnFallEvent;
  Engine::Event<bool> OnIsGroundedChangedEvent;

  /// Speed given to a loose body the character walks into.
  float pushPower = 2.0f;
  /// Seconds a fall lasts.
  float fallFor = 1.0f;
  /// Push rank: a character pushes only characters of strictly lower rank.
  int priority = 0;
  /// Units per second of the push given to a lower-ranked character.
  float pushOtherCharacterForce = 2.0f;
  /// Factor on the character's own movement while it is not grounded.
  float inAirDrag = 0.5f;
  /// The physics layers that count as ground, one bit per layer.
  std::uint32_t groundLayer = 0;
  /// Units per second squared.
  float gravity = -15.0f;
  /// Radius of the ground probe at the object's position (its feet).
  float feetRadius = 0.1f;
  /// Whether an unforced fall request makes the character fall.
  bool canFall = true;
  /// Taken from the same object on creation when left empty.
  Engine::Ref<Health> health;

  void Fields(Engine::FieldVisitor& visitor) override;

  bool IsGameOn() const { return _isGameOn; }
  /// True from the end of the match (a win, a loss, its own death) until the next start.
  bool IsGameOver() const { return _isGameOver; }
  bool IsFalling() const { return _isFalling; }
  bool IsGrounded() const { return _isGrounded; }
  Engine::CapsuleController* Controller() const { return _controller.Get(); }
  /// Vertical velocity from gravity (units per second); its horizontal parts are always 0.
  Engine::Vector3 GravityForce() const { return _gravityForce; }
  /// The own displacement of this frame, summed from every `MoveController` since the last move.
  Engine::Vector3 MovementsMotion() const { return _movementsMotion; }
  /// The displacement of the last push received since the last move.
  Engine::Vector3 PushMotion() const { return _pushMotion; }
  /// Units per second, decaying towards zero.
  Engine::Vector3 KnockBackVelocity() const { return _knockBackVelocity; }

  Health* GetHealth() override;
  DamageResultData Damage(DamageData damageData) override;

  /// Adds a displacement already scaled by the frame's time step; several calls in a frame add up.
  virtual void MoveController(Engine::Vector3 motion);
  /// Sets this frame's push to `controllerVelocity` (units per second) times the time step.
  virtual void Push(Engine::Vector3 controllerVelocity);
  /// Replaces whatever knock-back remains with `velocity` (units per second).
  virtual void KnockBack(Engine::Vector3 velocity);
  /// Asks for a fall (`fall` true) or its end. A character that cannot fall answers an unforced request with
  /// `fall` and changes nothing; otherwise true when the state changed.
  bool SetFall(bool fall, bool forceFall);
  /// True when the controller's horizontal velocity is above 0.1 units per second.
  bool IsMoving() const;

  virtual void StartGame();
  virtual void EndGame();

  void OnDamageHealthEvent(const DamageResultData&) override {}

protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnControllerHit(const Engine::ControllerHit& hit) override;
  /// Any character's death loses the match, then ends the character's own game.
  void OnDieHealthEvent() override;

  /// Runs the ground check and returns `IsGrounded`.
  bool HandleIsGrounded();
  virtual void HandleGravity();
  virtual void ApplyFinalMovements();
  /// Called after `OnIsGroundedChangedEvent` on every change.
  virtual void OnIsGroundedChanged(bool) {}

  void SetIsGrounded(bool isGrounded);

private:
  /// False (with an error line once) when a required companion is missing.
  bool HasCompanions();

  Engine::Ref<Engine::CapsuleController> _controller;
  Engine::Vector3 _gravityForce;
  Engine::Vector3 _movementsMotion;
  Engine::Vector3 _pushMotion;
  Engine::Vector3 _knockBackVelocity;
  float _fallTimer = 0.0f;
  float _timeSinceLostGround = 0.0f;
  bool _isGameOn = false;
  bool _isGameOver = false;
  bool _isFalling = false;
  bool _isGrounded = false;
  bool _reportedMissingCompanion = false;
};

}  // namespace Ravlin::Core
