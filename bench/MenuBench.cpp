// Cost of switching menus: opening and closing a menu with its fade, as the game loop does at every start,
// pause, win and loss.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/AllocationCounter.h"
#include "engine/world/World.h"
#include "framework/ui/UiBuilder.h"
#include "framework/ui/menus/MenuAnimation.h"
#include "framework/ui/menus/MenuManager.h"

namespace {

using Velkor::UI::ButtonDescription;
using Velkor::UI::Core::ActionButtonFunction;

/// The game loop's five menus with a few buttons each, the pause menu fading in and out within one frame so
/// that every switch runs a whole fade: start, every step, completion and hiding.
struct MenuScreen {
  std::filesystem::path dataDirectory = std::filesystem::temp_directory_path() / "ravlin-menu-bench";
  Engine::World world{[this] {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = dataDirectory;
    return options;
  }()};
  Velkor::UI::MenuSystem::Menu* pause = nullptr;

  MenuScreen() {
    world.ActivateScene(world.CreateScene("Menus"));
    Velkor::UI::UiDescription description;
    for (const char* name : {"Start", "InGame", "Pause", "Win", "Lose"}) {
      Velkor::UI::MenuDescription menu{name, Velkor::UI::MenuLook::Fade, name};
      menu.buttons.push_back(ButtonDescription::Action("Resume", ActionButtonFunction::UnPause, {0.0f, 0.0f}));
      menu.buttons.push_back(ButtonDescription::Action("Again", ActionButtonFunction::ReloadGame, {0.0f, -200.0f}));
      menu.buttons.push_back(ButtonDescription::Switch("Settings", "Settings", name, {0.0f, -400.0f}));
      description.menus.push_back(menu);
    }
    description.startMenu = "InGame";
    description.followGameLoop = false;
    Velkor::UI::UiBuilder::Build(world, description);
    Velkor::UI::MenuSystem::MenuManager::Instance()->TryGetMenu("Pause", pause);
    pause->Get<Velkor::UI::MenuSystem::MenuAnimation>()->duration = 1.0f / 60.0f;
  }
  ~MenuScreen() {
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);
  }
};

void BM_MenuSwitch(benchmark::State& state) {
  MenuScreen screen;
  Velkor::UI::MenuSystem::MenuManager& menus = *Velkor::UI::MenuSystem::MenuManager::Instance();
  // Warm up: the tween pool and the frame's lists reach their size.
  for (int i = 0; i < 4; ++i) {
    menus.OpenMenu(*screen.pause);
    screen.world.Frame();
    menus.CloseMenu(*screen.pause);
    screen.world.Frame();
  }
  const std::uint64_t allocationsBefore = Bench::AllocationCount();
  for (auto _ : state) {
    menus.OpenMenu(*screen.pause);
    screen.world.Frame();
    menus.CloseMenu(*screen.pause);
    screen.world.Frame();
  }
  if (screen.pause->IsActive() || screen.pause->Object().ActiveSelf()) state.SkipWithError("the menu did not close");
  const auto switches = static_cast<double>(state.iterations()) * 2.0;
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["allocations_per_switch"] =
      static_cast<double>(Bench::AllocationCount() - allocationsBefore) / switches;
}
BENCHMARK(BM_MenuSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
