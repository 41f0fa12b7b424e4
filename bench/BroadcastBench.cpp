// The cost of one broadcast on the action channel to a handful of listeners (no log line), and of one
// observable-value change seen by one subscriber and the owner's callback.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/WorldContext.h"
#include "framework/core/GameActionEvent.h"
#include "framework/core/GameLoopState.h"
#include "framework/core/StoreValue.h"

namespace {

using Velkor::Core::GameActionEvent;
using Velkor::Core::GameActionType;

class CountingListener final : public Velkor::Core::IGameActionEventListener {
public:
  int calls = 0;
  void OnActionTriggered(GameActionType) override { ++calls; }
};

void BM_ActionBroadcast(benchmark::State& state) {
  // A world's state of its own, as a running world has it.
  Engine::WorldContext context;
  const Engine::WorldContext::Enter entered(context);
  std::vector<CountingListener> listeners(static_cast<std::size_t>(state.range(0)));
  for (auto& listener : listeners) GameActionEvent::AddListener(&listener);
  for (auto _ : state) GameActionEvent::Trigger(GameActionType::Pause, false);
  benchmark::DoNotOptimize(listeners.front().calls);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ActionBroadcast)->Arg(5)->Arg(20);

void BM_StoreValueChange(benchmark::State& state) {
  using Velkor::GameLoopSystem::GameLoopState;
  int seen = 0;
  Velkor::Core::StoreValue<GameLoopState> value(GameLoopState::PreGame, [&seen](GameLoopState) { ++seen; });
  value.OnValueChanged.Subscribe([&seen](GameLoopState) { ++seen; });
  bool inGame = false;
  for (auto _ : state) {
    inGame = !inGame;
    value.SetValue(inGame ? GameLoopState::InGame : GameLoopState::PreGame);
  }
  benchmark::DoNotOptimize(seen);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreValueChange);

}  // namespace

BENCHMARK_MAIN();
