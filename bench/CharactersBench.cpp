// What one engine frame of N racing characters costs: each with its motor, health, number controller and its
// digit and dollar models with their animators, one of them the player steered by the joystick, the others
// walking in circles, all on a stage floor. Also the allocations such a frame makes once warmed up.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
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
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/numbers/CharacterNumberController.h"

namespace {

using Engine::Vector3;

constexpr int GroundLayer = 6;
constexpr int CharacterLayer = 8;
constexpr float Spacing = 10.0f;
constexpr float RivalSpeed = 4.0f;

/// A level of `count` characters on a grid, the first the player; the match is on.
struct Race {
  Bench::LevelWorld base{"characters"};
  Engine::World* world = base.world.get();
  std::vector<Ravlin::BuiltCharacter> racers;
  int frame = 0;

  explicit Race(int count) {
    Engine::SceneObject& floor = world->CreateObject("Stage Floor");
    floor.SetLayer(GroundLayer);
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<Engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
    auto& joystick = world->CreateObject("Joystick").AddComponent<Engine::OnScreenJoystick>();

    int side = 1;
    while (side * side < count) ++side;
    for (int i = 0; i < count; ++i) {
      Ravlin::CharacterDescription description;
      description.name = i == 0 ? "Player" : "Rival " + std::to_string(i);
      description.isPlayer = i == 0;
      description.joystick = &joystick;
      description.team = static_cast<Ravlin::Core::TeamType>(1 + i % 3);
      description.startValue = 1 + (i * 7) % 99;
      description.groundLayer = 1u << GroundLayer;
      description.layer = CharacterLayer;
      const int column = i % side - side / 2;
      const int row = i / side;
      description.position = {static_cast<float>(column) * Spacing, 0.0f, static_cast<float>(row) * Spacing};
      racers.push_back(Ravlin::CharacterBuilder::Build(*world, description));
      base.level->allCharacters.emplace_back(racers.back().motor);
    }
    Velkor::GameLoopSystem::GameManager::Instance()->StartGame();
  }

  /// The player walks a small square with the arrow keys and the rivals walk circles, clear of each other.
  void Frame() {
    static constexpr std::array<Engine::Key, 4> sides = {Engine::Key::Up, Engine::Key::Right, Engine::Key::Down,
                                                         Engine::Key::Left};
    if (frame % 30 == 0) {
      for (std::size_t i = 0; i < sides.size(); ++i) {
        world->Input().SetKey(sides[i], i == static_cast<std::size_t>(frame / 30) % sides.size());
      }
    }
    const float angle = static_cast<float>(frame) / 60.0f;
    const Vector3 walk = Vector3(std::cos(angle), 0.0f, std::sin(angle)) * (RivalSpeed / 60.0f);
    for (std::size_t i = 1; i < racers.size(); ++i) racers[i].motor->MoveController(walk);
    world->Frame();
    ++frame;
  }
};

void BM_CharactersFrame(benchmark::State& state) {
  Race race(static_cast<int>(state.range(0)));
  for (int warm = 0; warm < 120; ++warm) race.Frame();
  const std::uint64_t allocationsBefore = Bench::AllocationCount();
  for (auto _ : state) race.Frame();
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(Bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_CharactersFrame)->Arg(7)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
