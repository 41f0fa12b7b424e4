// The cost of one committed save (with the checkpoints that keep the log short) and of one load of the
// key-value store.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/save/KeyValueStore.h"

namespace {

double ThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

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

/// One save a frame, with the checkpoint the world runs after every frame. Besides the wall-clock worst
/// (which on a shared machine includes being switched out) and the 99.9th percentile, the worst in this
/// thread's own CPU time, and the length the write-ahead log reached.
void BM_StoreSave(benchmark::State& state) {
  BenchStore bench;
  std::vector<double> micros;
  std::vector<double> cpuMicros;
  std::int32_t value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMicros();
    const bool saved = bench.store.Save(bench.keys[static_cast<std::size_t>(value) % bench.keys.size()], value);
    cpuMicros.push_back(ThreadCpuMicros() - cpuStart);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(saved);
    bench.file.CheckpointIfLong();
    ++value;
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p999_us"] = micros[micros.size() * 999 / 1000];
  state.counters["worst_us"] = micros.back();
  state.counters["worst_cpu_us"] = *std::max_element(cpuMicros.begin(), cpuMicros.end());
  std::error_code error;
  const auto logBytes = std::filesystem::file_size(bench.file.Path().string() + "-wal", error);
  state.counters["log_kb"] = error ? 0.0 : static_cast<double>(logBytes) / 1024.0;
  bench.store.Flush();
}
// A long run, as a game makes over many sessions: the log must stay short all along.
BENCHMARK(BM_StoreSave)->Iterations(100000);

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
