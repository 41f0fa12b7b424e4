// What writing a wallet's balance at every change costs: one change of a loaded wallet (with its committed
// write) against one of a wallet that writes nothing, and a score change that lifts the best score (written)
// against one that does not.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/save/KeyValueStore.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/Wallet.h"

namespace {

/// A save file in a fresh temporary folder, removed afterwards.
struct BenchStore {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ravlin-progression-bench-" + std::to_string(::getpid()));
  Engine::Log log{true};
  Engine::SaveFile file{log, folder / "save.db"};
  Engine::KeyValueStore store{file, log, "saved_values"};

  BenchStore() { std::filesystem::remove_all(folder); }
  ~BenchStore() { std::filesystem::remove_all(folder); }
};

/// Alternating add and remove, so every call is a real change.
void WalletChanges(benchmark::State& state, bool loaded) {
  BenchStore bench;
  Velkor::WalletSystem::Wallet wallet;
  if (loaded) wallet.Setup(bench.store, bench.log);
  bool add = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(add ? wallet.Add(1) : wallet.Remove(1));
    add = !add;
    bench.file.CheckpointIfLong();
  }
}
void BM_WalletChangeWritten(benchmark::State& state) { WalletChanges(state, true); }
void BM_WalletChangeInMemory(benchmark::State& state) { WalletChanges(state, false); }
BENCHMARK(BM_WalletChangeWritten);
BENCHMARK(BM_WalletChangeInMemory);

/// Every add a new best score (written), or alternating add and remove below a best score stored high.
void ScoreChanges(benchmark::State& state, bool newBest) {
  BenchStore bench;
  Velkor::ScoreSystem::ScoreData score;
  if (!newBest) bench.store.Save(score.StoreKey(), 1'000'000);
  score.Setup(bench.store);
  bool add = true;
  for (auto _ : state) {
    if (add || newBest) {
      score.Add(1);
    } else {
      score.Remove(1);
    }
    add = !add;
    bench.file.CheckpointIfLong();
  }
}
void BM_ScoreNewBest(benchmark::State& state) { ScoreChanges(state, true); }
void BM_ScoreBelowBest(benchmark::State& state) { ScoreChanges(state, false); }
BENCHMARK(BM_ScoreNewBest);
BENCHMARK(BM_ScoreBelowBest);

}  // namespace

BENCHMARK_MAIN();
