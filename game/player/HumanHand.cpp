/*
 * Turns the way wanted each frame into a late, imprecise push. Follow hands a sharp change to
 * Decide, which draws the delay, strength and possible wrong turn; until the delay is over the
 * last push is repeated, then Aim sets the direction. The draws share one random stream, so adding
 * or reordering one changes the later ones.
 */
#include "game/player/HumanHand.h"

#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"

namespace Ravlin::Player {

namespace {

using Engine::Vector3;

Vector3 Turned(Vector3 direction, float degrees) {
  return Engine::Quaternion::AngleAxis(degrees, Vector3(0.0f, 1.0f, 0.0f)) * direction;
}

float Drawn(Engine::Random& random, Engine::Vector2 range) { return random.Range(range.x, range.y); }

}  // namespace

HumanHand::Push HumanHand::Follow(Vector3 wanted, double now) {
  if (IsNewDecision(wanted)) {
    Decide(wanted, now);
  } else {
    // The same way, turning as the player walks it.
    _decided = wanted;
  }
  // Until the decision takes hold the thumb does what it did.
  if (now < _takesHoldAt) return _given;
  _followed = _decided;
  // A new decision is aimed as soon as it takes hold, whatever the re-aim time; between aims a
  // gentle turn leaves the aimed direction as it was.
  if (_aimPending || now >= _reaimAt) Aim(now);
  if (_followed == Vector3::Zero()) {
    _given = {Vector3::Zero(), 0.0f};
  } else {
    _given = {now < _wrongUntil ? _wrongWay : _aimed, _strength};
  }
  return _given;
}

bool HumanHand::IsNewDecision(Vector3 wanted) const {
  if ((wanted == Vector3::Zero()) != (_decided == Vector3::Zero())) return true;
  // Two zeros have a dot product of 0, which would pass as a sharp turn below and restart the
  // delay each frame.
  if (wanted == Vector3::Zero()) return false;
  // For unit vectors the dot product is the cosine: the limit is about 0.819, so 30 degrees
  // (0.866) is the same way and 40 (0.766) is new.
  return Vector3::Dot(wanted, _decided) < std::cos(NewDecisionDegrees * std::numbers::pi_v<float> / 180.0f);
}

void HumanHand::Decide(Vector3 wanted, double now) {
  _decided = wanted;
  _takesHoldAt = now + Drawn(_random, _skill.reactionSeconds);
  _strength = Drawn(_random, _skill.stickPush);
  _aimPending = true;
  if (wanted != Vector3::Zero() && _random.Value() < _skill.wrongTurnChance) {
    // Off to one side or the other, well away from the way meant.
    const float side = _random.Value() < 0.5f ? -1.0f : 1.0f;
    _wrongWay = Turned(wanted, side * _random.Range(70.0f, 150.0f));
    // Counted from the hold: deciding at 10.0 with draws of 0.3 and 0.5 goes wrong from 10.3 to
    // 10.8.
    _wrongUntil = _takesHoldAt + Drawn(_random, _skill.wrongTurnSeconds);
  }
}

void HumanHand::Aim(double now) {
  const float off = _skill.aimWanderDegrees;
  _aimed = off > 0.0f ? Turned(_followed, _random.Range(-off, off)) : _followed;
  _reaimAt = now + _skill.aimCorrectSeconds;
  _aimPending = false;
}

}  // namespace Ravlin::Player
