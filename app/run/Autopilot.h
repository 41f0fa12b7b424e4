#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/math/Vector2.h"
#include "game/player/PlayerBot.h"

namespace Engine {
class World;
}

namespace App {

class RunnableScene;

/// Plays when nobody does, as a person would: the player bot steers every match, and once a match is decided and
/// its end menu has come in, the autopilot taps that menu's button (the next level after a win, a retry after a
/// loss), so a run goes on from match to match. A seed always plays the same way.
class Autopilot {
public:
  /// How long the autopilot looks at a decided match, in real seconds, before it taps the end menu's button.
  static constexpr double LooksAtTheEnd = 2.0;
  /// How long a tap that changed nothing waits before the next one, in real seconds.
  static constexpr double TapAgainAfter = 1.0;

  Autopilot(std::uint64_t seed, Ravlin::Player::BotSkill skill) : _bot(seed, std::move(skill)) {}

  /// Sets the keys and the pointer for the next frame; call it before every frame. `scene` says where its buttons
  /// are.
  void Drive(Engine::World& world, const RunnableScene& scene);
  /// Lets go of every key and of the pointer.
  void Release(Engine::World& world);

private:
  void TapTheEndMenu(Engine::World& world, const RunnableScene& scene);

  Ravlin::Player::PlayerBot _bot;
  /// When the match on screen was decided; unset while it is not.
  std::optional<double> _decidedAt;
  std::optional<double> _nextTap;
  bool _pressing = false;
  Engine::Vector2 _tapAt;
};

}  // namespace App
