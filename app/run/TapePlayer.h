#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "app/run/InputTape.h"
#include "engine/time/Clock.h"

namespace Engine {
class World;
}

namespace App {

/// Plays a tape back into a world: the recorded steps as its clock, and before each frame what came before it.
class TapePlayer {
public:
  explicit TapePlayer(InputTape tape) : _tape(std::move(tape)) {}

  const InputTape& Tape() const { return _tape; }
  /// A clock that gives the recorded steps, frame after frame.
  std::unique_ptr<Engine::Clock> Clock() const;
  /// Hands the world the window size, focus changes and input that came before its next frame.
  void BeforeFrame(Engine::World& world);
  /// True once the world has played every recorded frame.
  bool Finished(Engine::World& world) const;

private:
  InputTape _tape;
  std::size_t _next = 0;
};

}  // namespace App
