#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/run/RunnableScene.h"
#include "framework/core/GameLoopState.h"

namespace Engine {
class Scene;
}

namespace App {

/// The game: the scene file "Game" (the level the player has reached, its managers, the camera, the joystick and
/// the menus) on the framework's root. The root starts first, kept across loads; the scene is then loaded from
/// the build list, where it is the first entry, the same way every restart loads it again. It follows each
/// match for the summary.
class GameScene final : public RunnableScene {
public:
  static constexpr const char* SceneName = "Game";
  /// The framework's design asset the game runs on.
  static constexpr const char* FrameworkAssetName = "Framework";
  /// The designer data, beside the working directory, where the world reads it.
  static constexpr const char* ContentFolder = "content";

  /// `level`: the level to play, from 1, set as the level counter's level (both of its indexes) before the game
  /// starts, as if the player had reached it; unset: the level the save file holds.
  /// How long a match has run when a picture shows it under way: the player has left its start.
  static constexpr double InViewAfter = 2.0;

  explicit GameScene(std::optional<int> level = std::nullopt) : _level(level) {}

  bool Build(Engine::World& world, std::string& problem) override;
  /// The level, whether the player won or lost and after how many seconds of play (or that the match is still
  /// running), who decided a loss, every character's number, and how the earlier matches of the run ended.
  std::string Summary() const override;
  /// A match under way for `InViewAfter` seconds of game time, or decided.
  bool InView(Engine::World& world) const override;
  /// The buttons of the menu on top that drive the game loop.
  std::vector<PixelRect> TapTargets(Engine::World& world) const override;

  /// The number of this run: one more than the runs that ended before it on this save file.
  int RunNumber() const { return _runNumber; }

private:
  /// One load of the scene: one match.
  struct Match {
    int level = 0;
    Velkor::GameLoopSystem::GameLoopState state = Velkor::GameLoopSystem::GameLoopState::PreGame;
    double startedAt = 0.0;
    double endedAt = 0.0;
    /// Who decided a loss and how ("Rival 1 reached the goal first"); empty when nobody can tell.
    std::string decision;
  };

  /// Empty when the content folder and the scene file can be read, else what is wrong, in one line.
  static std::string ContentProblem();
  /// Empty when the loaded scene can play a match, else what it lacks, in one line.
  std::string Lacking(Engine::World& world) const;
  void Follow(Engine::Scene& scene);
  void OnStateChanged(Velkor::GameLoopSystem::GameLoopState state);
  /// Who decided the match when it ends in `state`.
  std::string Decision(Velkor::GameLoopSystem::GameLoopState state) const;
  std::string Numbers() const;

  std::optional<int> _level;
  Engine::World* _world = nullptr;
  /// The match being played (or the last one), and how the earlier ones of the run ended.
  std::optional<Match> _match;
  struct {
    std::uint64_t won = 0;
    std::uint64_t lost = 0;
    std::uint64_t restarted = 0;
  } _earlier;
  int _runNumber = 0;
};

}  // namespace App
