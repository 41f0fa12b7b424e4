// Cost of the tween animation helpers: a frame of looping animations (bobbing, turning and pulsing tokens),
// per animation, and the allocations it makes.
#include <benchmark/benchmark.h>

#include "animation/loops/MoveAnimationLoop.h"
#include "animation/loops/RotateAnimationLoop.h"
#include "animation/loops/ScaleAnimationLoop.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace {

using namespace Lumora::Modules::AnimationSystem;

void BM_LoopingAnimations(benchmark::State& state) {
  Engine::World::Options options;
  options.logToConsole = false;
  Engine::World world(std::move(options));
  Engine::Scene& scene = world.CreateScene("Tokens");
  const auto count = static_cast<int>(state.range(0));
  // A third of each kind, on objects of their own, some on the world's clock and some on real time.
  for (int i = 0; i < count; ++i) {
    Engine::SceneObject& token = scene.CreateObject("token");
    const int row = i / 40;
    token.GetTransform().SetPosition({static_cast<float>(i % 40), 0.5f, static_cast<float>(row)});
    switch (i % 3) {
      case 0:
        token.AddComponent<MoveAnimationLoop>().randomStart = true;
        break;
      case 1:
        token.AddComponent<RotateAnimationLoop>().local = false;
        break;
      default:
        token.AddComponent<ScaleAnimationLoop>().timeIndependent = true;
        break;
    }
  }
  world.ActivateScene(scene);
  // The engine's per-frame lists take their size over the first two frames.
  world.Frame();
  world.Frame();
  const std::uint64_t before = Bench::AllocationCount();
  for (auto _ : state) world.Frame();
  const std::uint64_t allocations = Bench::AllocationCount() - before;
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["per_animation"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoopingAnimations)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
