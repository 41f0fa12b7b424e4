// Costs of the engine core: per-frame steps, event raises and routine resumes.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/time/Routine.h"
#include "engine/world/World.h"

namespace {

Engine::World::Options Quiet() {
  Engine::World::Options options;
  options.logToConsole = false;
  return options;
}

// The least work a per-frame component can do, one read of the world's delta time and one
// addition, so the measured cost is mostly the dispatch to it.
class Spinner final : public Engine::Component {
public:
  float angle = 0.0f;

protected:
  void OnFrame() override { angle += World().Time().DeltaTime(); }
};

void BM_FrameComponents(benchmark::State& state) {
  Engine::World world(Quiet());
  Engine::Scene& scene = world.CreateScene("Bench");
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
  world.ActivateScene(scene);
  // One frame runs untimed, so work done only on a component's first frame stays out of the
  // figure.
  world.Frame();
  for (auto _ : state) world.Frame();
  // Reported in seconds per component per frame.
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameComponents)->Arg(10000);

struct Subscriber {
  int total = 0;
  void OnValue(int value) { total += value; }
};

void BM_EventRaise(benchmark::State& state) {
  Engine::Event<int> event;
  std::vector<Subscriber> subscribers(static_cast<std::size_t>(state.range(0)));
  // The event is given each element's address, so the vector has its full size beforehand; growing
  // it later would move the subscribers.
  for (auto& subscriber : subscribers) event.Subscribe(&subscriber, &Subscriber::OnValue);
  const std::uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    event.Raise(1);
    // Makes the compiler treat the totals as read after every raise, so it can't merge or drop the
    // additions.
    benchmark::ClobberMemory();
  }
  state.counters["allocations_per_raise"] =
      static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EventRaise)->Arg(8);

class Waiter final : public Engine::Component {
public:
  int resumes = 0;
  // Never finishes: each resume adds one and suspends again, so the number of live routines stays
  // constant while timing.
  Engine::Routine Loop() {
    for (;;) {
      co_await Engine::NextFrame();
      ++resumes;
    }
  }
};

void BM_RoutineResume(benchmark::State& state) {
  Engine::World world(Quiet());
  Engine::Scene& scene = world.CreateScene("Bench");
  world.ActivateScene(scene);
  auto& waiter = scene.CreateObject("waiter").AddComponent<Waiter>();
  const auto count = state.range(0);
  // Every routine runs on the same component and adds to the same counter.
  for (int i = 0; i < count; ++i) waiter.StartRoutine(waiter.Loop());
  world.Frame();
  for (auto _ : state) world.Frame();
  state.counters["per_routine"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
