// The cost of building and activating a scene in place of the running one.
#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace {

/// A component that does what a typical one does on creation: reads its transform.
class Marker final : public Engine::Component {
public:
  float height = 0.0f;

protected:
  void OnCreate() override { height = GetTransform().Position().y; }
};

void BM_SceneActivate(benchmark::State& state) {
  Engine::World::Options options;
  options.logToConsole = false;
  Engine::World world(std::move(options));
  const int objects = static_cast<int>(state.range(0));
  const int index = world.SceneManager().AddScene("Level", [objects](Engine::Scene& scene) {
    for (int i = 0; i < objects; ++i) scene.CreateObject("Token").AddComponent<Marker>();
  });
  for (auto _ : state) {
    world.SceneManager().LoadScene(index);
    state.PauseTiming();
    world.Frame();  // frees the scene it replaced
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_SceneActivate)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
