// What one engine frame of a racing stage costs: 7 characters (the player steered by seeded stick input, 6
// bridge-racing rivals of the two rival teams), 60 tokens, 2 bridges of 20 steps with their gates and an
// equation gate, the match on. The median and 99th percentile of the frame over many frames, and the
// allocations such a frame makes once warmed up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/LevelWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/world/World.h"
#include "framework/gameloop/GameManager.h"
#include "game/CharacterBuilder.h"
#include "game/LevelBuilder.h"
#include "game/RivalBuilder.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/enemies/EnemyAI.h"
#include "game/level/Level.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/NumberPickup.h"

namespace {

using Engine::Vector3;

constexpr int GroundLayer = 6;
constexpr int CharacterLayer = 8;
constexpr float StageSize = 40.0f;
/// The player turns back towards the middle beyond this distance from it.
constexpr float PlayerRange = 12.0f;

/// The stage, its characters and the match.
struct Race {
  Bench::LevelWorld base{"stage", 7};
  Engine::World* world = base.world.get();
  Engine::SceneObject* player = nullptr;
  int frame = 0;

  Race() {
    auto& joystick = world->CreateObject("Joystick").AddComponent<Engine::OnScreenJoystick>();

    BuildStage();
    for (int i = 0; i < 7; ++i) {
      Ravlin::CharacterDescription description;
      description.name = i == 0 ? "Player" : "Rival " + std::to_string(i);
      description.isPlayer = i == 0;
      description.joystick = &joystick;
      description.team = i == 0 ? Ravlin::Core::TeamType::Player
                                : (i % 2 == 1 ? Ravlin::Core::TeamType::Team1 : Ravlin::Core::TeamType::Team2);
      // Distinct ranks, so the rivals walking first to the world origin push each other aside there.
      description.priority = i;
      description.groundLayer = 1u << GroundLayer;
      description.layer = CharacterLayer;
      description.position = {-9.0f + 3.0f * static_cast<float>(i), 0.0f, -12.0f};
      if (i == 0) {
        Ravlin::BuiltCharacter built = Ravlin::CharacterBuilder::Build(*world, description);
        Ravlin::RivalBuilder::AddTrip(*world, built);
        player = built.object;
        base.level->allCharacters.emplace_back(built.motor);
      } else {
        auto& rival = Ravlin::RivalBuilder::BuildBridgeRacer(*world, description);
        base.level->allCharacters.emplace_back(rival.character);
      }
    }
    Velkor::GameLoopSystem::GameManager::Instance()->StartGame();
  }

  void BuildStage() {
    namespace Builder = Ravlin::LevelBuilder;
    Ravlin::LevelSystem::Level& levelObject = Builder::BuildLevel(*world, "Level");
    Engine::Transform* root = &levelObject.GetTransform();
    Ravlin::StageDescription stageDescription;
    stageDescription.size = {StageSize, 0.3f, StageSize};
    stageDescription.isFirstStage = true;
    stageDescription.groundLayer = GroundLayer;
    Ravlin::LevelSystem::Stage& stage = Builder::BuildStage(*world, stageDescription, root);
    // Six rows of ten, 3 apart.
    std::vector<Vector3> spots;
    spots.reserve(60);
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 10; ++column) {
        spots.emplace_back(-15.0f + 3.0f * static_cast<float>(column), 0.0f, -12.0f + 3.0f * static_cast<float>(row));
      }
    }
    Ravlin::PickupSystem::PickupArea& area = Builder::BuildPickupArea(*world, stage, spots);
    for (const auto& token : area.pickups) token->respawnDelay = 4.0f;
    for (float x : {-10.0f, 10.0f}) {
      Ravlin::BridgeDescription bridge;
      bridge.start = {x, 0.0f, StageSize / 2.0f};
      bridge.steps = 20;
      bridge.width = 6.0f;
      bridge.groundLayer = GroundLayer;
      Builder::BuildBridge(*world, bridge, &stage, root);
    }
    // Beyond the bridges, a stage without tokens where a rival that crossed waits.
    stageDescription.isFirstStage = false;
    stageDescription.centre = {0.0f, 0.0f, StageSize + 20.0f};
    levelObject.stages.emplace_back(stage);
    levelObject.stages.emplace_back(Builder::BuildStage(*world, stageDescription, root));
    Ravlin::EquationGateDescription gate;
    gate.position = {-17.0f, 0.0f, 15.0f};
    Builder::BuildEquationGate(*world, gate, root);
    levelObject.Object().SetActive(true);
    BuildWalls();
  }

  /// Walls round both stages and rails along the bridges: a character knocked over an edge would fall for
  /// ever and end the match.
  void BuildWalls() {
    constexpr float half = StageSize / 2.0f;
    constexpr float thick = 0.4f;
    constexpr float height = 2.0f;
    auto wall = [&](float x, float z, float sizeX, float sizeZ) {
      Engine::SceneObject& object = world->CreateObject("Wall");
      object.GetTransform().SetPosition({x, height / 2.0f, z});
      object.AddComponent<Engine::BoxCollider>().size = {sizeX, height, sizeZ};
    };
    // The first stage spans z -20 to 20, the second 40 to 80; the bridges cross between at x = -10 and 10.
    wall(-half, 30.0f, thick, 100.0f);
    wall(half, 30.0f, thick, 100.0f);
    wall(0.0f, -half, StageSize, thick);
    wall(0.0f, 80.0f, StageSize, thick);
    for (float z : {half, 40.0f}) {
      wall(-16.5f, z, 7.0f, thick);
      wall(0.0f, z, 14.0f, thick);
      wall(16.5f, z, 7.0f, thick);
    }
    for (float x : {-13.0f, -7.0f, 7.0f, 13.0f}) wall(x, 30.0f, thick, 20.0f);
  }

  /// Seeded stick input: a new direction every half second, back towards the middle when far from it.
  void Frame() {
    if (frame % 30 == 0) {
      const Vector3 at = player->GetTransform().Position();
      const bool far = Vector3(at.x, 0.0f, at.z).Magnitude() > PlayerRange;
      Engine::Random& random = world->Random();
      const Vector3 direction =
          far ? Vector3(-at.x, 0.0f, -at.z) : Vector3(random.Range(-1.0f, 1.0f), 0.0f, random.Range(-1.0f, 1.0f));
      world->Input().SetKey(Engine::Key::Right, direction.x > 0.3f);
      world->Input().SetKey(Engine::Key::Left, direction.x < -0.3f);
      world->Input().SetKey(Engine::Key::Up, direction.z > 0.3f);
      world->Input().SetKey(Engine::Key::Down, direction.z < -0.3f);
    }
    world->Frame();
    ++frame;
  }
};

void BM_StageFrame(benchmark::State& state) {
  Race race;
  for (int warm = 0; warm < 600; ++warm) race.Frame();
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  const std::uint64_t allocationsBefore = Bench::AllocationCount();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    race.Frame();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(Bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["match_on"] = Ravlin::Core::LevelManager::Instance()->IsGameCompleted() ? 0.0 : 1.0;
}

}  // namespace

BENCHMARK(BM_StageFrame)->Iterations(12000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
