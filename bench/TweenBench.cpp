// Cost of one frame of the tween engine, and the allocations it makes.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/world/World.h"

namespace {

void BM_TweenUpdate(benchmark::State& state) {
  Engine::World::Options options;
  options.logToConsole = false;
  Engine::World world(std::move(options));
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    // The tweens keep raw pointers into the vector, which holds only while it is never resized.
    float* value = &values[i];
    // Durations run from 1 s for the first tween to 1 + 0.001 * 9999 = 10.999 s for the last of
    // 10,000, so their turns spread over many frames.
    world.Tweens()
        .To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                   1.0f + 0.001f * static_cast<float>(i))
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .OnComplete([] {});
  }
  world.Frame();  // every tween captures its start
  // Read after the setup and the first frame, so what those allocate stays out of the result.
  const std::uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    world.Frame();
    benchmark::DoNotOptimize(values.data());
  }
  // An average: 5 allocations in 1000 rounds read as 0.005.
  state.counters["allocations_per_frame"] =
      static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["tweens"] = static_cast<double>(world.Tweens().PlayingCount());
}
BENCHMARK(BM_TweenUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
