/*
 * Loads a level from a JSON file and builds it into a world in two separate phases. Read turns the
 * file into LevelData, first checking presence and types and then sense, and reports problems
 * through a staging log that it copies to the caller's log in shortened form. Build constructs
 * only when Read found no error, so a bad file adds nothing to the world. Construction runs in a
 * fixed order: stages, gates, free tokens, walls and goal, then the player, then the rivals, which
 * need the gates and tokens collected on the way.
 */
#include "game/LevelFile.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/world/World.h"
#include "game/LevelBuilder.h"
#include "game/RivalBuilder.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyEquation.h"
#include "game/level/EquationGate.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/NumberPickupIdle.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/NumberPickup.h"

namespace Ravlin::LevelFile {

namespace {

using Engine::Ref;
using LevelSystem::AreaTokenData;
using LevelSystem::BridgeData;
using LevelSystem::FreeTokenData;
using LevelSystem::GateData;
using LevelSystem::Level;
using LevelSystem::LevelData;
using LevelSystem::RivalData;
using LevelSystem::RivalKind;
using LevelSystem::Stage;
using LevelSystem::StageData;
using LevelSystem::WallData;

/// A level is a few hundred pieces; nesting goes no deeper than a position inside a token inside a stage.
constexpr Engine::JsonFile::Limits LevelFileLimits{std::uintmax_t{1} * 1024 * 1024, 16, "a level file"};

/// The error lines one level file gives at most; a last line counts the rest.
constexpr std::size_t MostErrorLines = 20;

/// What the fields belong to, in error lines.
std::string Subject(std::string_view name) { return "level \"" + std::string(name) + "\""; }

/// Reads the file into `data`, every problem an error line in `log`; the file's name in error lines once it has
/// been read whole, nothing when something is missing or it could not be read.
std::optional<std::string> ReadRecords(Engine::Log& log, const std::filesystem::path& folder, std::string_view name,
                                       LevelData& data) {
  // The name picks a file of the folder, never one elsewhere.
  if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string_view::npos) {
    log.Error("Level name \"" + std::string(name) + "\" is not a plain file name; no level file is read");
    return std::nullopt;
  }
  const std::filesystem::path path = folder / (std::string(name) + ".json");
  const std::string file = path.string();
  // The overload that takes an error code reports a failing lookup as false instead of throwing,
  // so an unreadable folder ends in the same "not found" line as a missing file.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    log.Error("Level file " + file + " not found");
    return std::nullopt;
  }
  const std::optional<std::string> text = Engine::JsonFile::Read(log, path, LevelFileLimits);
  if (!text) return std::nullopt;
  const std::optional<nlohmann::json> document = Engine::JsonFile::Parse(log, file, *text, LevelFileLimits);
  if (!document) return std::nullopt;
  if (!document->is_object()) {
    log.Error(file + R"(: expected a level: a record with "stages", "player" and "goal")");
    return std::nullopt;
  }

  const std::string subject = Subject(name);
  // A missing field does not end the function at once: the fields that are present are still read,
  // so one run reports missing and mistyped fields together. The flag turns the result into
  // nothing at the end.
  bool complete = true;
  for (const LevelData::Required& required : LevelData::required) {
    if (document->contains(required.member)) continue;
    complete = false;
    log.Error(file + ": " + subject + ", field " + std::string(required.member) + ": expected " +
              std::string(required.holds) + ", found nothing");
  }
  // The place holds references to the subject and the log, so both must outlive the reader. Asset
  // lookups through it give null.
  const Engine::JsonFieldReader::Place place{file, [&subject]() -> const std::string& { return subject; }, log,
                                             [](const std::string&) -> Engine::Asset* { return nullptr; }};
  Engine::JsonFieldReader reader(*document, "", place);
  reader.ReadRecord([&data](Engine::FieldVisitor& visitor) { data.Fields(visitor); });
  if (!complete) return std::nullopt;
  return file;
}

bool HasErrors(const Engine::LogCapture& lines) {
  // Only errors count; a file that gives nothing but warnings still yields a level.
  return std::any_of(lines.Lines().begin(), lines.Lines().end(),
                     [](const Engine::LogLine& line) { return line.level == Engine::LogLevel::Error; });
}

CharacterDescription Describe(std::string name, Core::TeamType team, Engine::Vector3 position, int startValue,
                              const LevelContext& context) {
  CharacterDescription description;
  description.name = std::move(name);
  description.team = team;
  description.position = position;
  description.startValue = startValue;
  // The ground layer changes from an index to a bit mask: index 3 becomes 8. The character's own
  // layer stays an index. The shift needs an index from 0 to 31.
  description.groundLayer = std::uint32_t{1} << context.groundLayer;
  description.layer = context.characterLayer;
  return description;
}

/// The free-standing tokens of one team.
struct TeamToken {
  // The team is kept beside the token so that a rival can later be given its own team's tokens
  // without searching the world.
  Core::TeamType team;
  Ref<PickupSystem::NumberPickupIdle> token;
};

/// The world pieces of the level: stages with their tokens and bridges, gates, free tokens, walls, the goal.
Level& BuildWorld(Engine::World& world, const LevelData& data, std::string_view name, const LevelContext& context,
                  std::vector<Ref<EquationSystem::EquationGate>>& gates, std::vector<TeamToken>& freeTokens) {
  // The root stays inactive until the end of this function. Stages, bridges and gates activate
  // their own objects as they are built, but under this root they do not start yet.
  Level& level = LevelBuilder::BuildLevel(world, std::string(name), context.parent);
  Engine::Transform* root = &level.GetTransform();
  for (std::size_t s = 0; s < data.stages.size(); ++s) {
    const StageData& stageData = data.stages[s];
    StageDescription description;
    description.name = "Stage " + std::to_string(s + 1);
    description.centre = stageData.centre;
    description.size = stageData.size;
    description.isFirstStage = stageData.first;
    description.groundLayer = context.groundLayer;
    description.rails = stageData.rails;
    description.openings = stageData.openings;
    Stage& stage = LevelBuilder::BuildStage(world, description, root);
    std::vector<TokenDescription> tokens;
    tokens.reserve(stageData.tokens.size());
    for (const AreaTokenData& token : stageData.tokens) tokens.push_back({token.position, token.value});
    for (const auto& token : LevelBuilder::BuildPickupAreaWithValues(world, stage, tokens).pickups) {
      // The token description has no delay, so it is set on the finished pickups. That is early
      // enough only because the level root is still inactive.
      token->respawnDelay = stageData.respawnDelay;
    }
    for (std::size_t b = 0; b < stageData.bridges.size(); ++b) {
      const BridgeData& bridgeData = stageData.bridges[b];
      BridgeDescription bridge;
      bridge.name = "Bridge " + std::to_string(s + 1) + "." + std::to_string(b + 1);
      bridge.start = bridgeData.start;
      bridge.forward = bridgeData.direction;
      bridge.steps = bridgeData.steps;
      bridge.lastStep = bridgeData.lastStep;
      bridge.width = bridgeData.width;
      bridge.rails = bridgeData.rails;
      bridge.groundLayer = context.groundLayer;
      // The bridge hangs under the level root, beside the stage and not below it; the stage
      // argument only lists it there. Its start is therefore a world position, not one relative to
      // the stage.
      LevelBuilder::BuildBridge(world, bridge, &stage, root);
    }
    level.stages.emplace_back(stage);
  }
  for (const GateData& gateData : data.gates) {
    EquationGateDescription gate;
    gate.position = gateData.position;
    gate.forward = gateData.direction;
    gate.result = gateData.result;
    gate.equation = gateData.equation;
    gate.width = gateData.width;
    gate.sounds = context.sounds;
    gates.emplace_back(&LevelBuilder::BuildEquationGate(world, gate, root));
  }
  for (const FreeTokenData& token : data.tokens) {
    freeTokens.push_back(
        {token.team, &LevelBuilder::BuildIdleToken(world, {token.position, token.value}, token.team, root)});
  }
  for (const WallData& wall : data.walls)
    LevelBuilder::BuildWall(world, wall.centre, wall.size, context.groundLayer, root);
  GoalDescription goal;
  goal.position = data.goal.position;
  goal.size = data.goal.size;
  // A view into the level data, not a copy, so the data must live until BuildGoal returns.
  goal.finishingPoints = data.goal.finishingPoints;
  goal.groundLayer = context.groundLayer;
  LevelBuilder::BuildGoal(world, goal, root);
  // Last step: everything above starts together, with the stage list, delays and goal in place.
  level.Object().SetActive(true);
  return level;
}

/// The rival as described, listed in the match.
void BuildRival(Engine::World& world, const RivalData& rival, int rank, const LevelContext& context,
                const std::vector<Ref<EquationSystem::EquationGate>>& gates, const std::vector<TeamToken>& freeTokens) {
  CharacterDescription description = Describe(rival.name.empty() ? "Rival " + std::to_string(rank) : rival.name,
                                              rival.team, rival.position, rival.startValue, context);
  // Distinct ranks, so rivals that meet push each other aside instead of standing against each other.
  description.priority = rank;
  // Both kinds of rival end in the same motor pointer, so the match list below need not know which
  // kind was built.
  Core::Character* motor = nullptr;
  if (rival.kind == RivalKind::Bridge) {
    EnemySystem::EnemyAI& racer = RivalBuilder::BuildBridgeRacer(world, description, context.parent);
    racer.isActive = rival.isActive;
    racer.moveSpeed = rival.moveSpeed;
    racer.rotateSpeed = rival.rotateSpeed;
    motor = racer.character.Get();
  } else {
    std::vector<Ref<PickupSystem::NumberPickupIdle>> own;
    for (const TeamToken& token : freeTokens) {
      // Equation rivals get the free tokens of their own team only, but all gates. With two red
      // tokens and one blue, a red rival receives the two red ones; a team without tokens gives an
      // empty list.
      if (token.team == rival.team) own.push_back(token.token);
    }
    EnemySystem::EnemyEquation& wanderer =
        RivalBuilder::BuildEquationRival(world, description, own, gates, context.parent);
    wanderer.moveSpeed = rival.moveSpeed;
    wanderer.rotateSpeed = rival.rotateSpeed;
    // The two kinds are held back differently: the bridge racer has an active flag of its own,
    // while this one has its component switched off.
    wanderer.SetEnabled(rival.isActive);
    motor = wanderer.character.Get();
  }
  if (context.match != nullptr) context.match->allCharacters.emplace_back(motor);
}

BuiltLevel Construct(Engine::World& world, const LevelData& data, std::string_view name, const LevelContext& context) {
  std::vector<Ref<EquationSystem::EquationGate>> gates;
  std::vector<TeamToken> freeTokens;
  BuiltLevel built;
  // Comes first because it fills the gate and token lists that the rivals are given below.
  built.level = &BuildWorld(world, data, name, context, gates, freeTokens);

  CharacterDescription player =
      Describe("Player", Core::TeamType::Player, data.player.position, data.player.startValue, context);
  player.isPlayer = true;
  player.joystick = context.joystick;
  player.sounds = context.sounds;
  built.player = CharacterBuilder::Build(world, player, context.parent);
  RivalBuilder::AddTrip(world, built.player);
  // The player enters the match list before the rivals, which follow in file order. Without a
  // match the characters are still built, just not listed.
  if (context.match != nullptr) context.match->allCharacters.emplace_back(built.player.motor);

  for (std::size_t r = 0; r < data.rivals.size(); ++r) {
    // Ranks start at 1, so the player keeps the default priority 0 to itself and the first unnamed
    // rival is called "Rival 1".
    BuildRival(world, data.rivals[r], static_cast<int>(r) + 1, context, gates, freeTokens);
  }
  return built;
}

}  // namespace

std::optional<LevelData> Read(Engine::Log& log, const std::filesystem::path& folder, std::string_view name) {
  // Every line goes to `log`; any error among them means there is no level.
  Engine::Log staging(false);
  // Captured before anything is read. It is a reference to a growing list, so the same variable
  // shows the reading errors first and the errors from the sense checks later.
  const Engine::LogCapture& lines = staging.Capture();
  LevelData data;
  const std::optional<std::string> file = ReadRecords(staging, folder, name, data);
  // Sense is checked once every value has its type: a value that has not would only mislead the checks.
  if (file && !HasErrors(lines)) {
    const std::string subject = Subject(name);
    data.Check([&](const std::string& field, std::string_view expected, const std::string& found) {
      staging.Error(*file + ": " + subject + ", field " + field + ": expected " + std::string(expected) + ", found " +
                    found);
    });
  }
  std::size_t errors = 0;
  for (const Engine::LogLine& line : lines.Lines()) {
    // A file with a mistake in every piece says so in a screenful, not in thousands of lines.
    if (line.level == Engine::LogLevel::Error && ++errors > MostErrorLines) continue;
    switch (line.level) {
      case Engine::LogLevel::Info:
        log.Info(line.text);
        break;
      case Engine::LogLevel::Warning:
        log.Warning(line.text);
        break;
      case Engine::LogLevel::Error:
        log.Error(line.text);
        break;
    }
  }
  if (errors > MostErrorLines) {
    // The path is put together again because the one from ReadRecords is empty when a required
    // field is missing.
    log.Error((folder / (std::string(name) + ".json")).string() + ": " + std::to_string(errors - MostErrorLines) +
              " more error lines like these");
  }
  if (HasErrors(lines)) return std::nullopt;
  return data;
}

std::optional<BuiltLevel> Build(Engine::World& world, const std::filesystem::path& folder, std::string_view name,
                                const LevelContext& context) {
  // Reading finishes before the world is touched, so a failure needs no clean-up: the reasons are
  // in the world's log and the caller gets nothing.
  const std::optional<LevelData> data = Read(world.Log(), folder, name);
  if (!data) return std::nullopt;
  return Construct(world, *data, name, context);
}

}  // namespace Ravlin::LevelFile
