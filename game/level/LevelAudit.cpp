/*
 * Looks for faults that show only when a level's pieces are taken together, and returns them as
 * lines of text. Five checks run one after another over the same read-only level and append to one
 * list: prices against tokens, gates against tokens, positions against floors and solid boxes,
 * exits, and open edges. They share small helpers that find the stage under a point or the box
 * around it. What counts as leading on is decided by the level itself, so exits and edges are
 * judged by the same rule.
 */
#include "game/level/LevelAudit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/ShortestDecimal.h"
#include "game/level/Bridge.h"
#include "game/level/FloorGeometry.h"
#include "game/level/GateReach.h"
#include "game/level/LevelData.h"
#include "game/level/StageEdges.h"
#include "game/level/StageTokens.h"
#include "game/numbers/NumberRange.h"

namespace Ravlin::LevelSystem::LevelAudit {

namespace {

using Engine::Vector3;
using FloorGeometry::Beyond;
using FloorGeometry::EdgeReach;
using FloorGeometry::Over;
using FloorGeometry::PointText;

/// How deep into a box a point must lie to be inside it: a token on a walkway's top or beside a wall is not.
constexpr float InsideBy = 0.01f;
/// How far apart the points along an open stretch of edge lie, and how far in from its ends the first and last.
constexpr float EdgeSampling = 0.5f;
constexpr float EdgeInset = 0.25f;
/// Half the depth of an equation gate's passage (the volume the game builds is 3 units deep).
constexpr float GateHalfDepth = 1.5f;

std::string Piece(std::string_view kind, std::size_t index) {
  return std::string(kind) + "[" + std::to_string(index) + "]";
}
std::string StagePiece(std::size_t stage) { return Piece("stages", stage); }

std::string ValuesText(std::span<const int> values) {
  std::string text;
  for (const int value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
  return text.empty() ? "none" : text;
}

/// A box that nobody walks into: a wall or a stage's rail, and how a fault names it.
struct SolidBox {
  Vector3 centre;
  Vector3 size;
  std::string name;
};

// Walls go in before rails, and `BoxAround` returns the first hit, so a point inside both is
// reported against the wall.
std::vector<SolidBox> SolidBoxes(const LevelData& level) {
  std::vector<SolidBox> boxes;
  for (std::size_t w = 0; w < level.walls.size(); ++w) {
    boxes.push_back({level.walls[w].centre, level.walls[w].size, Piece("walls", w)});
  }
  for (std::size_t s = 0; s < level.stages.size(); ++s) {
    const StageData& stage = level.stages[s];
    if (!stage.rails) continue;
    for (const RailPiece& rail : StageEdges::Rails(stage.centre, stage.size, stage.openings)) {
      boxes.push_back({rail.centre, rail.size, "the rails of " + StagePiece(s)});
    }
  }
  return boxes;
}

/// Whether something standing with its foot at `point` stands in the box: within its sides and below its top,
/// from its bottom up.
bool Inside(Vector3 point, const SolidBox& box) {
  // A box 1 unit high centred at y 0.5 holds feet from y -0.01 up to just below 0.99: a token on
  // the ground inside it counts, one on its top at y 1 does not.
  const Vector3 half = box.size * 0.5f;
  return std::abs(point.x - box.centre.x) < half.x - InsideBy && std::abs(point.z - box.centre.z) < half.z - InsideBy &&
         point.y >= box.centre.y - half.y - InsideBy && point.y < box.centre.y + half.y - InsideBy;
}

// The result points into the caller's boxes, so it lasts only as long as they stay in place; null
// means the point is clear.
const SolidBox* BoxAround(Vector3 point, std::span<const SolidBox> boxes) {
  const auto found =
      std::find_if(boxes.begin(), boxes.end(), [point](const SolidBox& box) { return Inside(point, box); });
  return found != boxes.end() ? &*found : nullptr;
}

// Where several stages match, as neighbours may once the margin widens them, the lowest index
// wins.
std::optional<std::size_t> StageUnder(const LevelData& level, Vector3 point, float margin) {
  for (std::size_t s = 0; s < level.stages.size(); ++s) {
    if (Over(point, level.stages[s].centre, level.stages[s].size, margin)) return s;
  }
  return std::nullopt;
}

void Payable(const LevelData& level, std::vector<LevelFault>& faults) {
  // A range left at its defaults is the one a character's number is kept in; `y` is the most it
  // can carry.
  const NumberSystem::NumberRange carried;
  for (std::size_t s = 0; s < level.stages.size(); ++s) {
    const StageData& stage = level.stages[s];
    if (stage.bridges.empty()) continue;  // the file check's fault
    std::size_t cheapest = 0;
    for (std::size_t b = 1; b < stage.bridges.size(); ++b) {
      // The strict comparison keeps the earlier bridge when two cost the same, so the fault names
      // the first of them.
      if (BridgeSystem::Bridge::PriceOf(stage.bridges[b].steps) <
          BridgeSystem::Bridge::PriceOf(stage.bridges[cheapest].steps)) {
        cheapest = b;
      }
    }
    const int price = BridgeSystem::Bridge::PriceOf(stage.bridges[cheapest].steps);
    const StageTokens tokens = StageTokens::Of(level, s);
    const int round = tokens.WorstRound();
    // After the last stage's payment the player may come with nothing; only the start is certain.
    const int broughtIn = s == 0 ? level.player.startValue : 0;
    // Tokens come back, so a round worth anything can be repeated up to the top of the range, and
    // then only a price above that top fails. A round worth nothing leaves what the player
    // brought: on the first stage a start value of 5 pays a price of 5 but not 8, and on later
    // stages 0 is assumed.
    const int mostCarried = round > 0 ? carried.y : std::min(broughtIn, carried.y);
    if (price <= mostCarried) continue;
    const std::string piece = StagePiece(s) + "." + Piece("bridges", cheapest);
    const std::string cost = "costs " + std::to_string(price) + " in all";
    if (round > 0) {
      faults.push_back({piece, cost + ", more than the " + std::to_string(carried.y) +
                                   " a character can carry, so nobody pays it in one go (" + StagePiece(s) +
                                   " gives the player " + std::to_string(round) + " a round at worst, back every " +
                                   Engine::ShortestText(tokens.respawnDelay) + " s)"});
    } else {
      faults.push_back({piece, cost + ", but " + StagePiece(s) + " gives the player " + std::to_string(round) +
                                   " a round after the worst deal (tokens worth " + ValuesText(tokens.WorstDeal()) +
                                   "; free-standing " + ValuesText(tokens.loose) + ") and it may come with only " +
                                   std::to_string(broughtIn)});
    }
  }
}

void GatesReachable(const LevelData& level, std::vector<LevelFault>& faults) {
  const NumberSystem::NumberRange carried;
  for (std::size_t g = 0; g < level.gates.size(); ++g) {
    const GateData& gate = level.gates[g];
    const std::string piece = Piece("gates", g) + " (" + gate.equation + " = " + std::to_string(gate.result) + ")";
    // The margin lets a gate standing up to 0.6 units outside a stage's edge still belong to that
    // stage.
    const std::optional<std::size_t> stage = StageUnder(level, gate.position, EdgeReach);
    if (!stage) {
      faults.push_back({piece, "stands on no stage at " + PointText(gate.position) +
                                   ", so no stage's tokens bring anybody to its result"});
      continue;
    }
    // The test is made for the tokens a deal leaves, because one deal may bring the player to the
    // result where another does not. The player may arrive with any number in the range, so a
    // single one that cannot get there is a fault, and the lowest such number is quoted.
    StageTokens::Of(level, *stage).ForEachDeal([&](std::span<const int> values) {
      const std::optional<int> misses = GateReach::FirstNumberThatMisses(gate.result, values, carried);
      if (!misses) return true;
      faults.push_back({piece, "a player carrying " + std::to_string(*misses) + " never comes to " +
                                   std::to_string(gate.result) + " with the tokens a deal may leave it on " +
                                   StagePiece(*stage) + " (worth " + ValuesText(values) + ")"});
      return false;
    });
  }
}

void Placed(const LevelData& level, std::vector<LevelFault>& faults) {
  const std::vector<SolidBox> boxes = SolidBoxes(level);
  // Adds a fault only when a wall or rail holds the point; whether there is floor under it is
  // tested separately, so one piece can be reported for both.
  const auto clear = [&](Vector3 point, const std::string& piece) {
    if (const SolidBox* box = BoxAround(point, boxes)) {
      faults.push_back({piece, "at " + PointText(point) + " lies inside " + box->name});
    }
  };
  const auto onSomeStage = [&](Vector3 point, const std::string& piece) {
    if (!StageUnder(level, point, 0.0f))
      faults.push_back({piece, "at " + PointText(point) + " lies outside every stage"});
  };
  for (std::size_t s = 0; s < level.stages.size(); ++s) {
    const StageData& stage = level.stages[s];
    for (std::size_t t = 0; t < stage.tokens.size(); ++t) {
      const std::string piece = StagePiece(s) + "." + Piece("tokens", t);
      const Vector3 point = stage.tokens[t].position;
      // Only the token's own stage counts here, without a margin: a token over a neighbour's floor
      // is still a fault, unlike the free-standing ones below.
      if (!Over(point, stage.centre, stage.size)) {
        faults.push_back({piece, "at " + PointText(point) + " lies outside its stage"});
      }
      clear(point, piece);
    }
  }
  for (std::size_t t = 0; t < level.tokens.size(); ++t) {
    onSomeStage(level.tokens[t].position, Piece("tokens", t));
    clear(level.tokens[t].position, Piece("tokens", t));
  }
  // Where rivals and the player may start is the file check's business; what stands in the way is not.
  for (std::size_t r = 0; r < level.rivals.size(); ++r) clear(level.rivals[r].position, Piece("rivals", r));
  clear(level.player.position, "player");
  clear(level.goal.position, "goal");
  for (std::size_t p = 0; p < level.goal.finishingPoints.size(); ++p) {
    const Vector3 point = level.goal.finishingPoints[p];
    const std::string piece = "goal." + Piece("finishingPoints", p);
    // A finishing point may lie beside the goal's box as long as some stage is under it.
    if (!Over(point, level.goal.position, level.goal.size) && !StageUnder(level, point, 0.0f)) {
      faults.push_back({piece, "at " + PointText(point) + " lies outside the goal and every stage"});
    }
    clear(point, piece);
  }
}

void Exits(const LevelData& level, std::vector<LevelFault>& faults) {
  // Rails are left out because `LevelData::CheckRails` already tests where bridges start and
  // arrive against them.
  std::vector<SolidBox> walls;
  for (std::size_t w = 0; w < level.walls.size(); ++w) {
    walls.push_back({level.walls[w].centre, level.walls[w].size, Piece("walls", w)});
  }
  for (std::size_t s = 0; s < level.stages.size(); ++s) {
    const StageData& stage = level.stages[s];
    std::string why;
    bool exit = false;
    // Stops at the first usable bridge; until then `why` gathers one reason for each bridge, for
    // the fault at the end.
    for (std::size_t b = 0; b < stage.bridges.size() && !exit; ++b) {
      const BridgeData& bridge = stage.bridges[b];
      const Vector3 foot = bridge.start + FloorGeometry::Flat(bridge.direction) * Beyond;
      // The foot is tested at the height of the stage's centre, not the bridge's own, so a wall
      // standing on that floor half a unit along the bridge blocks it.
      const SolidBox* blocked = BoxAround({foot.x, stage.centre.y, foot.z}, walls);
      if (!Over(bridge.start, stage.centre, stage.size, EdgeReach)) {
        why += (why.empty() ? "" : "; ") + Piece("bridges", b) + " starts off its floor at " + PointText(bridge.start);
      } else if (blocked != nullptr) {
        why += (why.empty() ? "" : "; ") + Piece("bridges", b) + " is blocked at its foot by " + blocked->name;
      } else {
        exit = true;
      }
    }
    for (const GateData& gate : level.gates) {
      if (exit) break;
      // 1.5 + 0.5 = 2 units past the gate: one at z 10 facing +z is tested at z 12. That is also
      // beyond the 1 unit on either side that `LeadsSomewhere` grants a gate, so the gate cannot
      // count as its own destination.
      const Vector3 beyond = gate.position + FloorGeometry::Flat(gate.direction) * (GateHalfDepth + Beyond);
      // A gate in the middle of a stage has the same floor behind it and is no exit; the point
      // must be off this stage and still lead onto something.
      exit = Over(gate.position, stage.centre, stage.size, EdgeReach) && !Over(beyond, stage.centre, stage.size) &&
             level.LeadsSomewhere(s, beyond);
    }
    if (!exit) faults.push_back({StagePiece(s), "has no exit that leads on: " + why + "; no gate leads off it"});
  }
}

/// Reports the runs of points along `edge` from `from` to `to` beyond which nothing lies, in one line.
void Stretch(const LevelData& level, std::size_t s, StageEdge edge, float from, float to, const std::string& piece,
             const std::string& stretch, std::vector<LevelFault>& faults) {
  // Walks along the stretch, tests a point half a unit outside it at each stop, and joins
  // neighbouring failures into one run, so a wide gap gives one pair of points instead of a fault
  // for each sample.
  const StageData& stage = level.stages[s];
  const Vector3 out = StageEdges::Outwards(edge) * Beyond;
  // Limited to half the stretch, so that a narrow one is sampled once in its middle: from 2 to 2.2
  // the inset is 0.1 and the single point 2.1.
  const float inset = std::min(EdgeInset, (to - from) / 2.0f);
  std::string runs;
  std::optional<Vector3> first;
  Vector3 last;
  // Closes the open run, if there is one, and adds it to the text; with no run open it does
  // nothing.
  const auto endRun = [&] {
    if (first) runs += (runs.empty() ? "from " : " and from ") + PointText(*first) + " to " + PointText(last);
    first.reset();
  };
  // From 0 to 1.7 the samples are 0.25, 0.75, 1.25 and 1.45: the last step is shortened to land on
  // the far inset, which gets tested too and then ends the loop.
  for (float along = from + inset;; along = std::min(along + EdgeSampling, to - inset)) {
    // An opening of no width serves to turn a distance along the edge into a point in the world.
    const Vector3 beyond = StageEdges::OpeningMiddle(stage.centre, stage.size, {edge, along, 0.0f}) + out;
    if (level.LeadsSomewhere(s, beyond)) {
      endRun();
    } else {
      if (!first) first = beyond;
      last = beyond;
    }
    if (along >= to - inset) break;
  }
  // A run that lasts to the end of the stretch has no good sample after it to close it.
  endRun();
  if (runs.empty()) return;
  const std::string edgeName(Engine::EnumNames<StageEdge>::names.at(static_cast<std::size_t>(edge)));
  faults.push_back({piece, stretch + " " + edgeName + " edge leads nowhere " + runs +
                               ": a fall, not a bridge, gate, walkway or floor"});
}

void OpenEdges(const LevelData& level, std::vector<LevelFault>& faults) {
  for (std::size_t s = 0; s < level.stages.size(); ++s) {
    const StageData& stage = level.stages[s];
    // Behind rails only the openings can be walked off; an opening at 4 that is 3 wide is tested
    // from 2.5 to 5.5.
    if (stage.rails) {
      for (std::size_t o = 0; o < stage.openings.size(); ++o) {
        const StageOpening& opening = stage.openings[o];
        Stretch(level, s, opening.edge, opening.at - opening.width / 2.0f, opening.at + opening.width / 2.0f,
                StagePiece(s) + "." + Piece("openings", o), "its opening in the", faults);
      }
      continue;
    }
    for (const StageEdge edge : {StageEdge::Near, StageEdge::Far, StageEdge::Left, StageEdge::Right}) {
      // The near and far edges run along x, the left and right ones along z. The ends are world
      // coordinates, as an opening's `at` is: a stage centred at x 10 and 12 wide is tested from 4
      // to 16.
      const bool acrossX = edge == StageEdge::Near || edge == StageEdge::Far;
      const float middle = acrossX ? stage.centre.x : stage.centre.z;
      const float half = (acrossX ? stage.size.x : stage.size.z) / 2.0f;
      Stretch(level, s, edge, middle - half, middle + half, StagePiece(s), "without rails, its", faults);
    }
  }
}

}  // namespace

// The checks only append and do not read each other's faults, so their order decides nothing but
// the order of the report.
std::vector<LevelFault> Faults(const LevelData& level) {
  std::vector<LevelFault> faults;
  Payable(level, faults);
  GatesReachable(level, faults);
  Placed(level, faults);
  Exits(level, faults);
  OpenEdges(level, faults);
  return faults;
}

}  // namespace Ravlin::LevelSystem::LevelAudit
