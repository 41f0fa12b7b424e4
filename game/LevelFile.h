#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/CharacterBuilder.h"

namespace Engine {
class Log;
class OnScreenJoystick;
class Transform;
class World;
}  // namespace Engine
namespace Ravlin::Core {
class LevelManager;
}

namespace Ravlin::LevelSystem {
class Level;
struct LevelData;
}  // namespace Ravlin::LevelSystem

namespace Ravlin {

/// What a level's characters need from the scene they are built into.
struct LevelContext {
  Engine::Ref<Engine::OnScreenJoystick> joystick;  // the player's
  Core::LevelManager* match = nullptr;             // every character built goes into its allCharacters
  Engine::Transform* parent = nullptr;             // where the level's objects go (null: scene roots)
  /// The layer of the floors, decks and goal (characters stand on it), and the characters' own layer.
  int groundLayer = 6;
  int characterLayer = 8;
  /// Given to the player's character and the equation gates (`GameSounds::Load` has the game's own).
  Core::GameSounds sounds{};
};

/// What was built from one level file.
struct BuiltLevel {
  LevelSystem::Level* level = nullptr;
  BuiltCharacter player;
};

/// A level file is a compact JSON record (comments allowed) of designer data, positions in world units with y up:
///
///   "stages": the stages in playing order, at least one; each {"centre", "size", "first", "respawnDelay" (of
///       its tokens), "rails" (low rails along every edge of the floor; false by default, as in files written
///       before rails), "openings": [{"edge" ("near" -z, "far" +z, "left" -x or "right" +x), "at" (the world x or
///       z of its middle along the edge), "width" (3 by default)}] (the gaps in the rails, each leading onto a
///       bridge, gate, walkway or floor; every bridge leaves and arrives through one),
///       "tokens": [{"position", "value"}] (at least 3, dealt out between the teams),
///       "bridges": [{"start", "direction", "steps", "lastStep" (the step that opens the gate, counted from 1;
///       0: the last), "width", "rails" (true by default)}] (at least one: the last stage's leads to the goal)};
///   "gates": equation gates [{"position", "direction", "equation", "result", "width"}];
///   "tokens": free-standing tokens [{"position", "value", "team"}];
///   "rivals": [{"name", "team" (Team1 or Team2), "kind" ("bridge" racing or "equation"), "position",
///       "startValue", "moveSpeed", "rotateSpeed", "isActive"}];
///   "player": {"position", "startValue"};
///   "goal": {"position", "size", "finishingPoints": [[x, y, z], ...]};
///   "walls": solid boxes on the floors' layer [{"centre", "size"}]: walls, rails, walkways.
///
/// Rivals first gather at the world origin, so the first stage holds it.
namespace LevelFile {

/// Reads "{folder}/{name}.json" and checks it whole, as `Build` does, without building anything: the level, or
/// nullopt after error lines in `log` naming the file and the field.
std::optional<LevelSystem::LevelData> Read(Engine::Log& log, const std::filesystem::path& folder,
                                           std::string_view name);

/// Reads "{folder}/{name}.json" (folder e.g. "content/levels", name e.g. "Level3"), checks it whole, then builds it
/// into the world's active scene. Nothing is built and nullopt is returned after error lines naming the file and the
/// field (and line/column where the JSON reader gives them) when the file is missing, malformed or says something
/// impossible (wrong type, missing stages, a bridge of 0 steps, a rival of an unknown team or kind, ...).
std::optional<BuiltLevel> Build(Engine::World& world, const std::filesystem::path& folder, std::string_view name,
                                const LevelContext& context);

}  // namespace LevelFile

}  // namespace Ravlin
