// Cost of routing the pointer through the screen interface.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"

namespace {

/// `count` buttons in panels of 100, each panel with its own screen group, spread over the screen.
void BuildButtons(Engine::World& world, int count) {
  Engine::Scene& scene = world.CreateScene("Menu");
  world.ActivateScene(scene);
  for (int first = 0; first < count; first += 100) {
    Engine::SceneObject& panel = world.CreateObject("panel");
    auto& panelRect = panel.AddComponent<Engine::ScreenRect>();
    panelRect.anchorMin = {0, 0};
    panelRect.anchorMax = {1, 1};
    panelRect.size = {0, 0};
    panel.AddComponent<Engine::ScreenGroup>();
    // The second bound cuts the last panel short: 250 buttons give panels of 100, 100 and 50.
    for (int i = first; i < first + 100 && i < count; ++i) {
      Engine::SceneObject& button = world.CreateObject("button " + std::to_string(i), &panel.GetTransform());
      auto& rect = button.AddComponent<Engine::ScreenRect>();
      rect.anchorMin = rect.anchorMax = {0, 0};
      // Ten columns and 19 rows, 100 apart. Button 237 is in column 7 and row 23 % 19 = 4, so it
      // goes to (750, 450). Rows repeat from button 190, which lies on button 0, so a large count
      // stacks several buttons on each spot.
      rect.anchoredPosition = {static_cast<float>(i % 10) * 100.0f + 50.0f,
                               static_cast<float>(i / 10 % 19) * 100.0f + 50.0f};
      rect.size = {90, 90};
      button.AddComponent<Engine::Image>();
      button.AddComponent<Engine::Button>();
    }
  }
}

void BM_UiHitTest(benchmark::State& state) {
  Engine::World::Options options;
  options.logToConsole = false;
  Engine::World world(std::move(options));
  BuildButtons(world, static_cast<int>(state.range(0)));
  int clicks = 0;
  // The panels are the roots and the buttons their children, hence the search below each root.
  for (const auto& panel : world.ActiveScene()->Roots()) {
    for (Engine::Button* button : panel->GetAllInChildren<Engine::Button>()) {
      button->onClick.Subscribe([&clicks] { ++clicks; });
    }
  }
  bool down = false;
  for (auto _ : state) {
    // One pointer event a round: a press, then a release (a tap), over a button.
    down = !down;
    // Column 5 and row 5 both give 5 * 100 + 50 = 550, close to the 555 used here.
    world.Input().SetPointer(down, {555.0f, 1920.0f - 555.0f});
    // Only the input and the router run, not a whole world frame, so the time is that of routing
    // alone.
    world.Input().BeginFrame();
    world.PointerRouter().Update();
  }
  benchmark::DoNotOptimize(clicks);
  // A tap takes two rounds, so one click for each tap reads as about 0.5.
  state.counters["taps_per_round"] = static_cast<double>(clicks) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiHitTest)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
