#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/math/Vector3.h"
#include "game/core/TeamType.h"
#include "game/level/StageEdges.h"

namespace Ravlin::LevelSystem {

/// The records of a level file (see `LevelFile`), each listing its members as fields so the engine's field
/// reader checks their types and names.
struct AreaTokenData {
  Engine::Vector3 position;
  int value = 1;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("position", position);
    visitor("value", value);
  }
};

struct FreeTokenData {
  Engine::Vector3 position;
  int value = 1;
  Core::TeamType team = Core::TeamType::Player;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("position", position);
    visitor("value", value);
    visitor("team", team);
  }
};

struct BridgeData {
  Engine::Vector3 start;
  // Need not have length 1, and its height part is ignored; `Check` refuses it when x and z are
  // both 0.
  Engine::Vector3 direction = {0.0f, 0.0f, 1.0f};
  int steps = 10;
  // Counted from 1 up to `steps`; 0 means the last one.
  int lastStep = 0;
  float width = 3.0f;
  // On by default, unlike `BridgeDescription::rails`, so the value has to be passed on explicitly.
  bool rails = true;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("start", start);
    visitor("direction", direction);
    visitor("steps", steps);
    visitor("lastStep", lastStep);
    visitor("width", width);
    visitor("rails", rails);
  }
};

struct StageData {
  Engine::Vector3 centre;
  Engine::Vector3 size = {20.0f, 4.0f, 20.0f};
  bool first = false;
  float respawnDelay = 10.0f;
  std::vector<AreaTokenData> tokens;
  std::vector<BridgeData> bridges;
  /// Low rails along every edge but the openings. Off in files written before rails: every edge open.
  bool rails = false;
  std::vector<StageOpening> openings;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("centre", centre);
    visitor("size", size);
    visitor("first", first);
    visitor("respawnDelay", respawnDelay);
    visitor("tokens", tokens);
    visitor("bridges", bridges);
    visitor("rails", rails);
    visitor("openings", openings);
  }
};

struct GateData {
  Engine::Vector3 position;
  Engine::Vector3 direction = {0.0f, 0.0f, 1.0f};
  // Empty by default, which `Check` reports, so a gate cannot go without an equation.
  std::string equation;
  int result = 0;
  float width = 3.0f;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("position", position);
    visitor("direction", direction);
    visitor("equation", equation);
    visitor("result", result);
    visitor("width", width);
  }
};

// The order has to match the names in `EnumNames<RivalKind>` at the end of the file.
enum class RivalKind { Bridge, Equation };

struct RivalData {
  std::string name;
  Core::TeamType team = Core::TeamType::Team1;
  // Decides which rules `Check` applies: a bridge rival must start on the first stage, an equation
  // rival on any stage, with a gate and a token of its team in the level.
  RivalKind kind = RivalKind::Bridge;
  Engine::Vector3 position;
  int startValue = 1;
  float moveSpeed = 5.0f;
  float rotateSpeed = 5.0f;
  bool isActive = true;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("name", name);
    visitor("team", team);
    visitor("kind", kind);
    visitor("position", position);
    visitor("startValue", startValue);
    visitor("moveSpeed", moveSpeed);
    visitor("rotateSpeed", rotateSpeed);
    visitor("isActive", isActive);
  }
};

struct PlayerData {
  Engine::Vector3 position;
  int startValue = 1;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("position", position);
    visitor("startValue", startValue);
  }
};

struct GoalData {
  Engine::Vector3 position;
  Engine::Vector3 size = {6.0f, 4.0f, 4.0f};
  // World positions, handed on in this order; `Check` wants at least one.
  std::vector<Engine::Vector3> finishingPoints;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("position", position);
    visitor("size", size);
    visitor("finishingPoints", finishingPoints);
  }
};

struct WallData {
  Engine::Vector3 centre;
  Engine::Vector3 size = {1.0f, 1.0f, 1.0f};

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("centre", centre);
    visitor("size", size);
  }
};

/// A whole level file.
struct LevelData {
  // In playing order: `Check` takes the entry after a stage as the place its bridges lead to, and
  // the first as the start.
  std::vector<StageData> stages;
  std::vector<GateData> gates;
  std::vector<FreeTokenData> tokens;
  std::vector<RivalData> rivals;
  PlayerData player;
  GoalData goal;
  std::vector<WallData> walls;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("stages", stages);
    visitor("gates", gates);
    visitor("tokens", tokens);
    visitor("rivals", rivals);
    visitor("player", player);
    visitor("goal", goal);
    visitor("walls", walls);
  }

  /// The members a file must have, with what each holds.
  struct Required {
    std::string_view member;
    std::string_view holds;
  };
  // The names must be spelled as in `Fields` above; a renamed member has to be changed in both
  // places.
  static constexpr std::array<Required, 3> required{
      {{"stages", "the stages in playing order"}, {"player", "the player's start"}, {"goal", "the goal"}}};

  /// Reports through `expected(field path, what was expected, what was found)` everything the types alone do
  /// not rule out but no level can be: a missing piece, a count or measure out of range, a rival that cannot
  /// race. Returns whether nothing was reported.
  bool Check(const std::function<void(const std::string& field, std::string_view expected, const std::string& found)>&
                 expected) const;

  /// Whether `point`, beyond an edge of stage `stage`, stands over another floor, a bridge, a gate or a walkway.
  bool LeadsSomewhere(std::size_t stage, Engine::Vector3 point) const;

private:
  /// Every opening of a railed stage leads onto something, and no bridge leaves or arrives through a rail.
  void CheckRails(const std::function<void(bool holds, const std::string& field, std::string_view expected,
                                           const std::string& found)>& expect) const;
};

}  // namespace Ravlin::LevelSystem

template <>
struct Engine::EnumNames<Ravlin::LevelSystem::RivalKind> {
  // One name per enumerator, in the order of their values: `Bridge` is 0 and takes "bridge",
  // `Equation` is 1. A new kind needs its name here and a larger array.
  static constexpr std::array<std::string_view, 2> names{"bridge", "equation"};
};
