// What drawing a frame costs on the CPU: reading a scene of N boxes into draw lists (and the allocations that
// takes once the lists have their size), and the GL draw calls the frame then takes (counted from an offscreen
// context when the machine has one).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/platform/GlWindow.h"
#include "app/render/GlRenderer.h"
#include "app/render/SceneReader.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

/// A world with a camera over a square field of `count` boxes in three shared colours.
struct BoxField {
  std::filesystem::path dataDirectory = std::filesystem::temp_directory_path() / "ravlin-render-bench";
  std::unique_ptr<Engine::World> world;
  std::array<Engine::Material, 3> materials;

  explicit BoxField(int count) {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = dataDirectory;
    world = std::make_unique<Engine::World>(std::move(options));
    const Engine::Color colors[] = {{0.9f, 0.3f, 0.2f}, {0.2f, 0.5f, 0.9f}, {0.3f, 0.8f, 0.3f}};
    for (std::size_t i = 0; i < materials.size(); ++i) materials[i].SetColor(Engine::Material::BaseColor, colors[i]);
    Engine::Scene& scene = world->CreateScene("Boxes");
    world->SetActiveScene(scene);
    Engine::SceneObject& camera = world->CreateObject("Camera");
    camera.AddComponent<Engine::Camera>().isMain = true;
    camera.GetTransform().SetPosition({0.0f, 40.0f, -40.0f});
    camera.GetTransform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    int side = 1;
    while (side * side < count) ++side;
    for (int i = 0; i < count; ++i) {
      Engine::SceneObject& box = world->CreateObject("Box " + std::to_string(i));
      box.GetTransform().SetPosition(
          {static_cast<float>(i % side - side / 2) * 1.5f, 0.5f, static_cast<float>(i / side) * 1.5f});
      box.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(&materials[static_cast<std::size_t>(i % 3)]);
    }
    world->ActivateScene(scene);
    world->Frame();
  }
  ~BoxField() {
    world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);
  }
};

void BM_RenderScene(benchmark::State& state) {
  BoxField field(static_cast<int>(state.range(0)));
  App::DrawList draw;
  App::UiDrawList ui;
  App::SceneReader::Read(*field.world, draw, ui);  // the lists reach their size once
  const std::uint64_t allocationsBefore = Bench::AllocationCount();
  for (auto _ : state) {
    App::SceneReader::Read(*field.world, draw, ui);
    benchmark::DoNotOptimize(draw.Batches().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(Bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);

  std::string problem;
  auto window = App::GlWindow::Open(App::GlWindow::Mode::Offscreen, 540, 960, problem);
  if (!window) {
    state.SetLabel("no GL context: " + problem);
    return;
  }
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Draw(draw, ui, 540, 960, {0.0f, 0.0f, 540.0f, 960.0f});
  state.counters["draw_calls"] = renderer.DrawCalls();
}
BENCHMARK(BM_RenderScene)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
