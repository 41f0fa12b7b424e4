/*
 * Checks a level that has been read, piece by piece, and answers whether a point beyond a stage's
 * edge leads anywhere. `Check` counts the pieces first and stops if there are too many; otherwise
 * it goes through stages, gates, tokens, rivals, player, goal and walls, reports each broken rule
 * through the caller's function and carries on, so one run lists them all. The rails come last,
 * through the same reporting helper. A small evaluator works out gate equations, so that the
 * written result can be compared with the real one.
 */
#include "game/level/LevelData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/ShortestDecimal.h"
#include "game/level/FloorGeometry.h"
#include "game/numbers/NumberRange.h"

namespace Ravlin::LevelSystem {

namespace {

using Engine::Vector3;
using FloorGeometry::AlongGround;
using FloorGeometry::Beyond;
using FloorGeometry::EdgeReach;
using FloorGeometry::Flat;
using FloorGeometry::Over;
using FloorGeometry::OverStrip;
using FloorGeometry::WalkwayStep;

/// Beyond these a file is wrong, not ambitious: they keep a typing slip from building a huge world.
constexpr int MostSteps = 100;
// `LargestSize` is twice this, and the messages in `Check` spell out 10000 and 20000, so a change
// here means changing those texts too.
constexpr float Farthest = 10000.0f;
/// How much a level may hold, far above any level of the game, so that a damaged or hostile file cannot make the
/// game build pieces without end (and a match crawl or run out of memory).
constexpr std::size_t MostStages = 100;
constexpr std::size_t MostBridgesOnAStage = 20;
constexpr std::size_t MostTokensOnAStage = 500;
constexpr std::size_t MostFreeTokens = 500;
constexpr std::size_t MostRivals = 50;
constexpr std::size_t MostGates = 100;
constexpr std::size_t MostWalls = 1000;
constexpr std::size_t MostFinishingPoints = 50;
/// The largest size of a box, width, speed and delay that still makes sense (and keeps every sum finite).
constexpr float LargestSize = 2.0f * Farthest;
// The messages in `Check` spell out this limit and the three below it as text, so number and text
// must change together.
constexpr float LargestWidth = 1000.0f;
constexpr float FastestMove = 100.0f;
constexpr float FastestTurn = 1000.0f;
constexpr float LongestRespawnDelay = 3600.0f;
/// Each racing team gets a third of a stage's tokens; fewer leave a rival nothing to collect.
constexpr std::size_t FewestTokens = 3;

std::string Text(float value) { return Engine::ShortestText(value); }

std::string Text(Vector3 value) { return FloorGeometry::PointText(value); }

// Written so that a NaN fails: it is neither above 0 nor at most the limit. Infinity fails the
// upper bound.
bool Positive(Vector3 size) {
  const auto fits = [](float part) { return part > 0.0f && part <= LargestSize; };
  return fits(size.x) && fits(size.y) && fits(size.z);
}
// The lower bound is excluded and the upper one included: with 0 and 100, 0 fails and 100 passes.
// A NaN fails both comparisons.
bool Between(float value, float above, float most) { return value > above && value <= most; }
bool Within(Vector3 point) {
  return std::abs(point.x) <= Farthest && std::abs(point.y) <= Farthest && std::abs(point.z) <= Farthest;
}
std::string EdgeName(StageEdge edge) {
  return std::string(Engine::EnumNames<StageEdge>::names.at(static_cast<std::size_t>(edge)));
}

/// The value of an equation of whole numbers joined by + - * (or x) and / (dividing exactly), the usual way
/// round: products before sums. Nothing when the text is not one, or when some part of it goes beyond a
/// billion (which keeps the sums and products within range).
std::optional<std::int64_t> Evaluate(std::string_view text) {
  // Both factors are at most a billion, so a product is at most 10^18 before it is tested, which a
  // 64-bit integer still holds.
  constexpr std::int64_t Bound = 1'000'000'000;
  const auto bounded = [](std::int64_t value) { return value >= -Bound && value <= Bound; };
  // The reading position, shared by the helpers below: they move it past what they read.
  std::size_t at = 0;
  const auto skipSpaces = [&] {
    while (at < text.size() && text[at] == ' ') ++at;
  };
  const auto number = [&]() -> std::optional<std::int64_t> {
    skipSpaces();
    const std::size_t start = at;
    std::int64_t value = 0;
    // Nine digits at most, so a number stays under the bound. A tenth digit is left unread, is
    // then taken for the operation and makes the whole text fail. The cast is needed because
    // `isdigit` is undefined for negative characters.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 && at - start < 9) {
      value = value * 10 + (text[at++] - '0');
    }
    // Without a digit there is no number, which rules out an empty text, a leading minus and two
    // operations in a row.
    if (at == start) return std::nullopt;
    return value;
  };
  std::int64_t sum = 0;
  std::int64_t sign = 1;
  // `product` holds the term being built and `sum` the finished ones. For "2+3*4", 2 goes into the
  // sum at the plus, 3 becomes 12 at the star, and the end of the text adds it: 14.
  std::optional<std::int64_t> product = number();
  while (product) {
    skipSpaces();
    const char operation = at < text.size() ? text[at] : '\0';
    if (operation == '*' || operation == 'x' || operation == '/') {
      ++at;
      const std::optional<std::int64_t> factor = number();
      // Zero is ruled out before the remainder is taken, as dividing by it is undefined. A
      // division that leaves a remainder fails, so "7/2" is no equation while "8/2" is 4.
      if (!factor || (operation == '/' && (*factor == 0 || *product % *factor != 0))) return std::nullopt;
      // Products and quotients are taken from left to right: "12/4*3" is 9, not 1.
      product = operation == '/' ? *product / *factor : *product * *factor;
      if (!bounded(*product)) return std::nullopt;
      continue;
    }
    // Anything but a product sign ends the term, so it is added with the sign that stood before
    // it: "8-3-2" goes 8, 5, 3.
    sum += sign * *product;
    if (!bounded(sum)) return std::nullopt;
    if (operation == '\0') return sum;
    if (operation != '+' && operation != '-') return std::nullopt;
    ++at;
    sign = operation == '+' ? 1 : -1;
    product = number();
  }
  // Reached when a number is missing at the start or after a plus or minus, as in "5+".
  return std::nullopt;
}

}  // namespace

bool LevelData::Check(const std::function<void(const std::string& field, std::string_view expected,
                                               const std::string& found)>& expected) const {
  // Turned false by the first broken rule and not set back; the checks go on, so that the caller
  // hears of the others as well.
  bool sound = true;
  const auto expect = [&](bool holds, const std::string& field, std::string_view what, const std::string& found) {
    if (holds) return;
    sound = false;
    expected(field, what, found);
  };
  const auto expectPlace = [&](Vector3 point, const std::string& field) {
    expect(Within(point), field, "a position within 10000 units of the origin", Text(point));
  };
  const auto expectSize = [&](Vector3 size, const std::string& field) {
    expect(Positive(size), field, "a size above 0 and at most 20000 in x, y and z", Text(size));
  };
  // The defaults of this range are the rule; the message below spells out 0 to 99 and has to
  // follow them.
  const NumberSystem::NumberRange numbers;
  const auto expectNumber = [&](int value, const std::string& field) {
    expect(value >= numbers.x && value <= numbers.y, field, "a number a character can carry, from 0 to 99",
           std::to_string(value));
  };

  // Past a limit the pieces themselves are not checked: that alone could take long and flood the log.
  const auto expectAtMost = [&](std::size_t count, std::size_t most, const std::string& field, const char* pieces) {
    expect(count <= most, field, "at most " + std::to_string(most) + " " + pieces, std::to_string(count));
  };
  expectAtMost(stages.size(), MostStages, "stages", "stages");
  // Looks at no more stages than the limit, so that a file with far too many is turned down
  // without walking through them all.
  for (std::size_t s = 0; s < std::min(stages.size(), MostStages); ++s) {
    const std::string at = "stages[" + std::to_string(s) + "]";
    expectAtMost(stages[s].bridges.size(), MostBridgesOnAStage, at + ".bridges", "bridges on a stage");
    expectAtMost(stages[s].tokens.size(), MostTokensOnAStage, at + ".tokens", "tokens on a stage");
  }
  expectAtMost(gates.size(), MostGates, "gates", "gates");
  expectAtMost(tokens.size(), MostFreeTokens, "tokens", "free-standing tokens");
  expectAtMost(rivals.size(), MostRivals, "rivals", "rivals");
  expectAtMost(walls.size(), MostWalls, "walls", "walls");
  expectAtMost(goal.finishingPoints.size(), MostFinishingPoints, "goal.finishingPoints", "finishing points");
  if (!sound) return false;

  expect(!stages.empty(), "stages", "at least one stage", "none");
  for (std::size_t s = 0; s < stages.size(); ++s) {
    const StageData& stage = stages[s];
    const std::string at = "stages[" + std::to_string(s) + "]";
    expectPlace(stage.centre, at + ".centre");
    expectSize(stage.size, at + ".size");
    expect(Between(stage.respawnDelay, 0.0f, LongestRespawnDelay), at + ".respawnDelay",
           "seconds above 0 and at most 3600", Text(stage.respawnDelay));
    // A wrong count of tokens does not keep the positions of those present from being checked.
    expect(stage.tokens.size() >= FewestTokens, at + ".tokens", "at least 3 tokens, one for each team",
           std::to_string(stage.tokens.size()));
    for (std::size_t t = 0; t < stage.tokens.size(); ++t) {
      expectPlace(stage.tokens[t].position, at + ".tokens[" + std::to_string(t) + "].position");
    }
    expect(!stage.bridges.empty(), at + ".bridges", "at least one bridge (the last stage's leads to the goal)", "none");
    for (std::size_t b = 0; b < stage.bridges.size(); ++b) {
      const BridgeData& bridge = stage.bridges[b];
      const std::string field = at + ".bridges[" + std::to_string(b) + "]";
      expectPlace(bridge.start, field + ".start");
      expect(AlongGround(bridge.direction), field + ".direction", "a direction along the ground",
             Text(bridge.direction));
      const bool stepsInRange = bridge.steps >= 1 && bridge.steps <= MostSteps;
      // Kept in a variable because the two tests after it make sense only for a valid count.
      expect(stepsInRange, field + ".steps", "from 1 to 100 steps", std::to_string(bridge.steps));
      // Against a wrong count the last step would only be reported again.
      expect(!stepsInRange || (bridge.lastStep >= 0 && bridge.lastStep <= bridge.steps), field + ".lastStep",
             "a step of the bridge, counted from 1 (0: the last)", std::to_string(bridge.lastStep));
      // A bridge without a direction along the ground has no end to work out, and that has already
      // been reported.
      if (stepsInRange && AlongGround(bridge.direction)) {
        // One unit beyond its end, where a character steps off it.
        const Vector3 forward = Flat(bridge.direction);
        // A step is one unit long: a bridge from z 5 along +z with 10 steps ends at z 15 and is
        // tested at z 16.
        const Vector3 beyond = bridge.start + forward * static_cast<float>(bridge.steps + 1);
        const bool last = s + 1 == stages.size();
        const bool leads =
            last ? Over(beyond, goal.position, goal.size) : Over(beyond, stages[s + 1].centre, stages[s + 1].size);
        expect(leads, field + ".steps",
               last ? "a bridge that leads onto the goal" : "a bridge that leads onto the next stage",
               std::to_string(bridge.steps) + " steps, which lead to " + Text(beyond));
      }
      expect(Between(bridge.width, 0.0f, LargestWidth), field + ".width", "a width above 0 and at most 1000",
             Text(bridge.width));
    }
  }
  // Without a stage there is nothing to compare with, and the missing stage is already reported.
  if (!stages.empty()) {
    const StageData& first = stages.front();
    expect(Over(Vector3::Zero(), first.centre, first.size), "stages[0].centre",
           "a first stage over the world origin, where rivals gather at the start", Text(first.centre));
    expect(Over(player.position, first.centre, first.size), "player.position", "a start on the first stage",
           Text(player.position));
  }
  const auto onSomeStage = [this](Vector3 point) {
    return std::any_of(stages.begin(), stages.end(),
                       [point](const StageData& stage) { return Over(point, stage.centre, stage.size); });
  };

  for (std::size_t g = 0; g < gates.size(); ++g) {
    const GateData& gate = gates[g];
    const std::string at = "gates[" + std::to_string(g) + "]";
    expectPlace(gate.position, at + ".position");
    expect(AlongGround(gate.direction), at + ".direction", "a direction along the ground", Text(gate.direction));
    expect(Between(gate.width, 0.0f, LargestWidth), at + ".width", "a width above 0 and at most 1000",
           Text(gate.width));
    const std::optional<std::int64_t> value = Evaluate(gate.equation);
    expect(value.has_value(), at + ".equation", "an equation of whole numbers with + - * /",
           "\"" + gate.equation + "\"");
    // An equation that cannot be read has no value to compare, so only the equation itself is
    // reported.
    if (value) {
      expect(*value == gate.result, at + ".result",
             "the value of its equation " + gate.equation + " = " + std::to_string(*value),
             std::to_string(gate.result));
    }
    // Tested apart from the equation: "50*2" with the result 100 adds up, yet nobody can carry
    // 100.
    expectNumber(gate.result, at + ".result");
  }

  for (std::size_t t = 0; t < tokens.size(); ++t) {
    const std::string at = "tokens[" + std::to_string(t) + "]";
    expectPlace(tokens[t].position, at + ".position");
    expect(tokens[t].team != Core::TeamType::None, at + ".team", "a racing team: Player, Team1 or Team2", "None");
  }

  for (std::size_t r = 0; r < rivals.size(); ++r) {
    const RivalData& rival = rivals[r];
    const std::string at = "rivals[" + std::to_string(r) + "]";
    // `Player` is refused as well as `None`: a rival must not share the player's team.
    expect(rival.team == Core::TeamType::Team1 || rival.team == Core::TeamType::Team2, at + ".team",
           "a rival team: Team1 or Team2",
           std::string(Engine::EnumNames<Core::TeamType>::names.at(static_cast<std::size_t>(rival.team))));
    expectPlace(rival.position, at + ".position");
    // With no stages at all, every rival would be reported for the same missing floor.
    if (!stages.empty()) {
      // A racer first walks to the world origin, so it starts on the first stage; an equation rival stays where
      // its tokens and gates are.
      const bool racer = rival.kind == RivalKind::Bridge;
      const bool placed =
          racer ? Over(rival.position, stages.front().centre, stages.front().size) : onSomeStage(rival.position);
      expect(placed, at + ".position", racer ? "a start on the first stage" : "a start on a stage",
             Text(rival.position));
    }
    expectNumber(rival.startValue, at + ".startValue");
    expect(Between(rival.moveSpeed, 0.0f, FastestMove), at + ".moveSpeed", "units per second above 0 and at most 100",
           Text(rival.moveSpeed));
    expect(Between(rival.rotateSpeed, 0.0f, FastestTurn), at + ".rotateSpeed",
           "a turning rate above 0 and at most 1000", Text(rival.rotateSpeed));
    // What follows concerns equation rivals alone: they need a gate in the level and a token of
    // their own team.
    if (rival.kind != RivalKind::Equation) continue;
    // Only the level's free-standing tokens are searched, since those on a stage are dealt out to
    // the teams and carry none in the file.
    const bool ownToken = std::any_of(tokens.begin(), tokens.end(),
                                      [&rival](const FreeTokenData& token) { return token.team == rival.team; });
    expect(!gates.empty(), at + ".kind", "an equation rival in a level with equation gates", "no gate");
    expect(ownToken, at + ".kind", "an equation rival in a level with free-standing tokens of its team",
           "no such token");
  }

  expectPlace(player.position, "player.position");
  expectNumber(player.startValue, "player.startValue");

  expectPlace(goal.position, "goal.position");
  expectSize(goal.size, "goal.size");
  expect(!goal.finishingPoints.empty(), "goal.finishingPoints", "at least one finishing point", "none");
  for (std::size_t p = 0; p < goal.finishingPoints.size(); ++p) {
    expectPlace(goal.finishingPoints[p], "goal.finishingPoints[" + std::to_string(p) + "]");
  }

  for (std::size_t w = 0; w < walls.size(); ++w) {
    const std::string at = "walls[" + std::to_string(w) + "]";
    expectPlace(walls[w].centre, at + ".centre");
    expectSize(walls[w].size, at + ".size");
  }
  // Goes through the same `expect`, so a fault in the rails also turns `sound` false; the result
  // must be read after this call.
  CheckRails(expect);
  return sound;
}

bool LevelData::LeadsSomewhere(std::size_t stage, Vector3 point) const {
  // The stage's height is used for walkways alone; stages, bridges, gates and the goal are matched
  // from above.
  const float floor = stages[stage].centre.y;
  for (std::size_t s = 0; s < stages.size(); ++s) {
    // The stage's own floor is no way off it, so it is left out, but its bridges below do count.
    if (s != stage && Over(point, stages[s].centre, stages[s].size)) return true;
    for (const BridgeData& bridge : stages[s].bridges) {
      // A strip needs a direction to be laid along; a piece without one leads nowhere.
      if (!AlongGround(bridge.direction)) continue;
      // Begins half a unit before the start, so a bridge set slightly beyond the edge still covers
      // the tested point. One from z 10 with 8 steps covers z 9.5 to 18. The bridges of all stages
      // are tried, so an opening where one arrives passes too: with its edge at z 18, the point
      // tested is z 17.5.
      if (OverStrip(point, bridge.start, bridge.direction, -Beyond, static_cast<float>(bridge.steps), bridge.width)) {
        return true;
      }
    }
  }
  const bool toGate = std::any_of(gates.begin(), gates.end(), [point](const GateData& gate) {
    // One unit to either side of the gate, so it counts from both of its faces and when it stands
    // slightly off the edge.
    return AlongGround(gate.direction) &&
           OverStrip(point, gate.position, gate.direction, -2.0f * Beyond, 2.0f * Beyond, gate.width);
  });
  const bool toWalkway = std::any_of(walls.begin(), walls.end(), [point, floor](const WallData& wall) {
    // Half the height is added to the centre to get the top. Beside a floor at y 0, a wall 1 unit
    // high centred at y -0.5 has its top at 0 and is a walkway; centred at y 0.5 its top is at 1,
    // too high to step onto.
    return Over(point, wall.centre, wall.size) && std::abs(wall.centre.y + wall.size.y / 2.0f - floor) <= WalkwayStep;
  });
  return toGate || toWalkway || Over(point, goal.position, goal.size);
}

void LevelData::CheckRails(const std::function<void(bool holds, const std::string& field, std::string_view expected,
                                                    const std::string& found)>& expect) const {
  // Three things are tested for a stage with rails: that its openings fit and lead somewhere, that
  // its own bridges can leave, and that those of the stage before can arrive.
  for (std::size_t s = 0; s < stages.size(); ++s) {
    const StageData& stage = stages[s];
    if (!stage.rails) continue;
    const std::string at = "stages[" + std::to_string(s) + "]";
    for (std::size_t o = 0; o < stage.openings.size(); ++o) {
      const StageOpening& opening = stage.openings[o];
      const std::string field = at + ".openings[" + std::to_string(o) + "]";
      const std::string edge = EdgeName(opening.edge) + " edge";
      expect(opening.width > 0.0f, field + ".width", "a width above 0", Text(opening.width));
      // An overhang above 0 means the opening reaches past a corner of its edge; one that ends
      // exactly at the corner still fits.
      const bool within = StageEdges::Overhang(stage.centre, stage.size, opening) <= 0.0f;
      expect(within, field + ".at", "an opening within the stage's " + edge, Text(opening.at));
      // Where an opening beyond the corner leads would only mislead.
      if (!within) continue;
      // The middle of the opening, moved half a unit outwards. Only this one point is tested here;
      // `LevelAudit` samples the opening's whole width.
      const Vector3 beyond =
          StageEdges::OpeningMiddle(stage.centre, stage.size, opening) + StageEdges::Outwards(opening.edge) * Beyond;
      expect(LeadsSomewhere(s, beyond), field, "an open " + edge + " that leads onto a bridge, gate, walkway or floor",
             "nothing beyond it at " + Text(beyond));
    }
    for (std::size_t b = 0; b < stage.bridges.size(); ++b) {
      const Vector3 start = stage.bridges[b].start;
      // The reach allows for a bridge whose start lies a little off the edge: up to 0.6 units from
      // a rail's line it is still held against that rail.
      expect(!StageEdges::BlockedByRail(stage.centre, stage.size, stage.openings, start, EdgeReach),
             at + ".bridges[" + std::to_string(b) + "].start", "a bridge that leaves through an opening in the rails",
             "a rail at " + Text(start));
    }
    // No stage comes before the first, so nothing arrives there by bridge.
    if (s == 0) continue;
    const std::vector<BridgeData>& arriving = stages[s - 1].bridges;
    for (std::size_t b = 0; b < arriving.size(); ++b) {
      const BridgeData& bridge = arriving[b];
      if (!AlongGround(bridge.direction)) continue;
      const Vector3 forward = Flat(bridge.direction);
      // The bridge's very end, where it meets the edge, one unit short of the point `Check` tests:
      // 10 steps from z 5 give z 15 here and z 16 there.
      const Vector3 end = bridge.start + forward * static_cast<float>(bridge.steps);
      // Reported against this stage's openings, not the bridge, because the gap is missing in the
      // rails on this side; the text names the bridge that needs it.
      expect(!StageEdges::BlockedByRail(stage.centre, stage.size, stage.openings, end, EdgeReach), at + ".openings",
             "an opening where stages[" + std::to_string(s - 1) + "].bridges[" + std::to_string(b) + "] arrives",
             "a rail at " + Text(end));
    }
  }
}

}  // namespace Ravlin::LevelSystem
