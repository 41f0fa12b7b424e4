// A whole match of a shipped level as the executable plays it headless: the game scene on the framework's root,
// the level file, the player bot at the keys, the virtual clock, until the match is decided. How many times
// faster than real time it runs, the median and 99th percentile of a frame, and the allocations a frame makes
// once the race is under way (from two seconds in until the decision, when the end menu comes in).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/game/GameScene.h"
#include "bench/support/AllocationCounter.h"
#include "engine/world/World.h"
#include "framework/FrameworkTypes.h"
#include "framework/gameloop/GameManager.h"
#include "game/player/PlayerBot.h"

namespace {

using Velkor::GameLoopSystem::GameLoopState;

constexpr std::uint64_t Seed = 1;
constexpr double MatchSeconds = 180.0;
/// From here on the race is under way: every character has started and shown its first numbers.
constexpr double SteadyAfter = 2.0;

/// One match from an empty save folder of its own.
struct Match {
  std::filesystem::path dataDirectory;
  std::unique_ptr<Engine::World> world;
  App::GameScene scene;
  Ravlin::Player::PlayerBot bot{Seed};

  explicit Match(int level)
      : dataDirectory(std::filesystem::temp_directory_path() / ("ravlin-match-bench-" + std::to_string(level))),
        scene(level) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = dataDirectory;
    options.seed = Seed;
    world = std::make_unique<Engine::World>(std::move(options));
    Velkor::RegisterFrameworkTypes(world->Types());
    world->Screen().SetWindowSize(540.0f, 960.0f);
    std::string problem;
    if (!scene.Build(*world, problem)) throw std::runtime_error(problem);
  }
  ~Match() {
    world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);
  }

  bool Decided() const {
    const auto* game = Velkor::GameLoopSystem::GameManager::Instance();
    if (game == nullptr) return false;
    const GameLoopState state = game->CurrentGameLoopState().Value();
    return state == GameLoopState::Win || state == GameLoopState::Lose;
  }
};

void BM_Match(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(MatchSeconds * 60.0) * 8);
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  std::uint64_t steadyAllocations = 0;
  std::uint64_t steadyFrames = 0;
  std::uint64_t won = 0;
  std::uint64_t matches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto match = std::make_unique<Match>(level);
    Engine::World& world = *match->world;
    state.ResumeTiming();
    while (!match->Decided() && world.Time().GameTime() < MatchSeconds) {
      const std::uint64_t allocationsBefore = Bench::AllocationCount();
      const auto start = std::chrono::steady_clock::now();
      match->bot.Drive(world);
      world.Frame();
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const std::uint64_t allocations = Bench::AllocationCount() - allocationsBefore;
      wallSeconds += took;
      micros.push_back(took * 1e6);
      if (world.Time().GameTime() >= SteadyAfter && !match->Decided()) {
        steadyAllocations += allocations;
        ++steadyFrames;
      }
    }
    gameSeconds += world.Time().GameTime();
    won += Velkor::GameLoopSystem::GameManager::Instance()->CurrentGameLoopState().Value() == GameLoopState::Win;
    ++matches;
    state.PauseTiming();
    match.reset();
    state.ResumeTiming();
  }
  std::sort(micros.begin(), micros.end());
  state.counters["realtime_factor"] = gameSeconds / wallSeconds;
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["allocations_per_frame"] =
      static_cast<double>(steadyAllocations) / static_cast<double>(std::max<std::uint64_t>(steadyFrames, 1));
  state.counters["match_seconds"] = gameSeconds / static_cast<double>(matches);
  state.counters["won"] = static_cast<double>(won) / static_cast<double>(matches);
}

}  // namespace

BENCHMARK(BM_Match)->Arg(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
