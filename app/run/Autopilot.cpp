/*
 * Lets the player bot act every frame and, once the game is won or lost, taps the first target the
 * scene offers. A tap spans two Drive calls, one pressing and the next releasing.
 */
#include "app/run/Autopilot.h"

#include "app/run/RunnableScene.h"
#include "engine/world/World.h"
#include "framework/gameloop/GameManager.h"

namespace App {

namespace {

bool Decided() {
  using Velkor::GameLoopSystem::GameLoopState;
  const auto* game = Velkor::GameLoopSystem::GameManager::Instance();
  if (game == nullptr) return false;
  const GameLoopState state = game->CurrentGameLoopState().Value();
  return state == GameLoopState::Win || state == GameLoopState::Lose;
}

}  // namespace

void Autopilot::Drive(Engine::World& world, const RunnableScene& scene) {
  _bot.Drive(world);
  if (_pressing) {
    // A tap lasts one frame: down, then up where it went down.
    world.Input().SetPointer(false, _tapAt);
    _pressing = false;
    return;
  }
  if (!Decided()) {
    // Forgetting both times gives the next decided match its full wait.
    _decidedAt.reset();
    _nextTap.reset();
    return;
  }
  const double now = world.Time().RealTime();
  if (!_decidedAt) _decidedAt = now;
  if (!_nextTap) _nextTap = *_decidedAt + LooksAtTheEnd;
  // The small slack keeps rounding in the clock from delaying a tap by a frame. A match decided at
  // 10.0 is tapped at 12.0 and, if still decided, again at 13.0.
  if (now >= *_nextTap - 1e-9) TapTheEndMenu(world, scene);
}

void Autopilot::TapTheEndMenu(Engine::World& world, const RunnableScene& scene) {
  // Set before the targets are looked up, so a menu without buttons is also retried later.
  _nextTap = world.Time().RealTime() + TapAgainAfter;
  const std::vector<PixelRect> targets = scene.TapTargets(world);
  if (targets.empty()) return;
  const PixelRect& button = targets.front();
  _tapAt = {button.x + button.width / 2.0f, button.y + button.height / 2.0f};
  world.Input().SetPointer(true, _tapAt);
  _pressing = true;
}

void Autopilot::Release(Engine::World& world) {
  _bot.Release(world);
  if (_pressing) world.Input().SetPointer(false, _tapAt);
  _pressing = false;
}

}  // namespace App
