// The cost of one committed save and of one load of the key-value store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/save/KeyValueStore.h"

namespace {

/// A save file in a fresh temporary folder, removed afterwards.
struct BenchStore {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ravlin-bench-" + std::to_string(::getpid()));
  Engine::Log log{true};
  Engine::SaveFile file{log, folder / "save.db"};
  Engine::KeyValueStore store{file, log, "saved_values"};
  std::vector<std::string> keys;

  BenchStore() {
    std::filesystem::remove_all(folder);
    for (int i = 0; i < 100; ++i) keys.push_back("WalletKEY_" + std::to_string(i));
    for (const auto& key : keys) store.Save(key, 1);
  }
  ~BenchStore() { std::filesystem::remove_all(folder); }
};

void BM_StoreSave(benchmark::State& state) {
  BenchStore bench;
  std::vector<double> micros;
  std::int32_t value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool saved = bench.store.Save(bench.keys[static_cast<std::size_t>(value) % bench.keys.size()], value);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(saved);
    ++value;
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
  bench.store.Flush();
}
BENCHMARK(BM_StoreSave);

void BM_StoreLoad(benchmark::State& state) {
  BenchStore bench;
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.store.Load(bench.keys[index], 0));
    index = (index + 1) % bench.keys.size();
  }
}
BENCHMARK(BM_StoreLoad);

}  // namespace

BENCHMARK_MAIN();
