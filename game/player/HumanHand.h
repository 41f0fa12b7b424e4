#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "game/player/BotSkill.h"

namespace Ravlin::Player {

/// A person's thumb between what the player bot decides and the stick: it takes a moment to react to anything new
/// (and runs on the old way meanwhile, past a token it took), aims a few degrees off and corrects that late, seldom
/// pushes the stick all the way, and now and then goes the wrong way before noticing. Everything it draws comes
/// from its own seed, so a run is reproducible.
class HumanHand {
public:
  HumanHand(BotSkill skill, std::uint64_t seed) : _skill(std::move(skill)), _random(seed) {}

  /// What the thumb gives this frame: a ground direction (unit length or zero) and how far the stick goes.
  struct Push {
    Engine::Vector3 direction;
    float strength = 1.0f;
  };
  /// The thumb's push at game time `now` when the bot wants to walk along `wanted` (unit length or zero).
  Push Follow(Engine::Vector3 wanted, double now);

private:
  /// Turns sharper than this, or a start or a stop, are a new decision to react to; gentler ones are the same
  /// way turning as the player walks it.
  static constexpr float NewDecisionDegrees = 35.0f;

  bool IsNewDecision(Engine::Vector3 wanted) const;
  void Decide(Engine::Vector3 wanted, double now);
  /// Points the stick along the way followed, off by the skill's wander until the next re-aim.
  void Aim(double now);

  BotSkill _skill;
  Engine::Random _random;
  /// The latest decision seen, and when it takes hold of the thumb.
  Engine::Vector3 _decided;
  double _takesHoldAt = 0.0;
  /// The way the thumb follows, held as aimed until the next re-aim.
  Engine::Vector3 _followed;
  Engine::Vector3 _aimed;
  bool _aimPending = false;
  double _reaimAt = 0.0;
  /// What the thumb gave last.
  Push _given{Engine::Vector3::Zero(), 0.0f};
  float _strength = 1.0f;
  /// A wrong turn: its way, and until when it lasts.
  Engine::Vector3 _wrongWay;
  double _wrongUntil = -1.0;
};

}  // namespace Ravlin::Player
