#pragma once

#include <string>
#include <vector>

namespace Ravlin::LevelSystem {

struct LevelData;

/// A fault of a level: the piece as its file names it ("stages[1].bridges[0]", "gates[0]", "walls[2]") and what
/// is wrong with it.
struct LevelFault {
  std::string piece;
  std::string what;
};

/// What the game's rules make of a level's pieces together, beyond what `LevelData::Check` sees in each piece:
/// whether the level can be won and is fair, however the tokens are dealt.
///
/// - Every stage lets the player carry the price of its cheapest bridge onto it at once: the tokens the worst
///   deal leaves the player's team (and its free-standing ones on the stage) come back after the stage's respawn
///   delay, so a stage whose tokens give anything gives up to the most a character carries.
/// - Every equation gate stands on a stage whose tokens (after any deal, each taken as often as it comes back)
///   bring any number the player may carry there to the gate's result.
/// - No token, rival, start, goal or finishing point lies inside a wall or rail, nor off the floors it needs:
///   a stage's tokens on that stage, free-standing ones on some stage, finishing points on the goal or a stage.
/// - Every stage has an exit that leads on: a bridge starting at its floor, its foot clear of walls, or a gate
///   on it with ground beyond.
/// - Every open stretch of a stage's edge (each opening in its rails; every edge of a stage without rails) leads
///   onto a bridge, gate, walkway or floor all along.
namespace LevelAudit {

/// The faults of a level that passed `LevelData::Check` (which they assume), in the order of the file's pieces.
std::vector<LevelFault> Faults(const LevelData& level);

}  // namespace LevelAudit

}  // namespace Ravlin::LevelSystem
