#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"

namespace Ravlin::Player {

/// How well the player bot plays, designer data: what a person does that the bot, left alone, does not. The
/// defaults are the bot itself, `Expert`: it decides every frame, aims true with the full stick, counts every
/// token and step of the level and reads every gate. A model of a person sets what its people do; ranges are
/// [least, most], each drawn anew from the run's seed when it applies.
struct BotSkill {
  static constexpr std::string_view Expert = "expert";

  /// What `--skill` calls it.
  std::string name{Expert};
  /// Seconds from something new to do (another token, the bridge, a stop) to the stick following it. Until then
  /// the thumb keeps the last direction, so a person runs on past a token it took and turns back late.
  Engine::Vector2 reactionSeconds{0.0f, 0.0f};
  /// How far off the stick points, in degrees either way, drawn at every re-aim.
  float aimWanderDegrees = 0.0f;
  /// Seconds between two re-aims: the wander is corrected this late, and in between the stick stays where it was
  /// put while the way to the target turns.
  float aimCorrectSeconds = 0.0f;
  /// How far the thumb pushes the stick, a fraction of its whole way, drawn at every decision.
  Engine::Vector2 stickPush{1.0f, 1.0f};
  /// Metres around the player that it counts: tokens and bridge steps further away are not seen.
  float sightMetres = 10000.0f;
  /// Whether the price of the whole bridge is added up before setting off (else only the steps in sight).
  bool plansWholeBridge = true;
  /// The gates it reads: the operators it works out and the largest number it takes in ("6+6" but not "20-7").
  std::string gateOperators = "+-*x/";
  int largestGateNumber = std::numeric_limits<int>::max();
  /// The chance that a decision goes the wrong way, and for how many seconds it does before the person notices.
  float wrongTurnChance = 0.0f;
  Engine::Vector2 wrongTurnSeconds{0.0f, 0.0f};

  void Fields(Engine::FieldVisitor& visitor);
  /// Reports each value out of its bounds (field paths under `at`); true when all fit.
  bool Check(const std::string& at,
             const std::function<void(const std::string& field, std::string_view expected, const std::string& found)>&
                 expected) const;

  /// Whether a person of this skill reads the equation `text` (an expression of whole numbers and operators).
  bool Reads(std::string_view text) const;
  /// Whether anything of a person is switched on: false for the bot itself.
  bool Human() const;
};

}  // namespace Ravlin::Player
