#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/IGameActionEventListener.h"

namespace Engine {
class World;
}
namespace Ravlin::BridgeSystem {
class BridgeStep;
}

namespace Ravlin::LevelSystem {

/// Writes what happens in a match as it happens, one JSON object per line: engine-wide actions, every
/// character's number changes, first entries into stages, bridge steps unlocked and refused, equation gate
/// decisions, deaths, arrivals at the goal and the log's lines, each with the frame and the game time. Two runs that
/// play the same write the same lines. It follows the level of the active scene, and the new one after every scene
/// load.
class MatchTrace final : public Velkor::Core::IGameActionEventListener {
public:
  using Writer = std::function<void(std::string_view line)>;

  /// Starts watching the world's current level; attach it once the scene is active.
  MatchTrace(Engine::World& world, Writer writer);
  ~MatchTrace() override;
  MatchTrace(const MatchTrace&) = delete;
  MatchTrace& operator=(const MatchTrace&) = delete;

  void OnActionTriggered(Velkor::Core::GameActionType gameActionType) override;

private:
  void Watch();
  void Unwatch();
  void WatchCharacters();
  void WatchStages();
  void WatchGates();
  void WatchGoals();
  void Write(const char* event, nlohmann::ordered_json fields);

  Engine::World* _world;
  Writer _writer;
  /// Where each watched bridge step is: its stage, its bridge on that stage and its number on the bridge.
  struct StepPlace {
    std::size_t stage = 0;
    std::size_t bridge = 0;
    std::size_t step = 0;
  };
  std::unordered_map<const BridgeSystem::BridgeStep*, StepPlace> _stepPlaces;
  /// Undoes each subscription whose owner still exists.
  std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace Ravlin::LevelSystem
