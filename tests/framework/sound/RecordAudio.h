#pragma once

#include <memory>

#include "engine/audio/NullAudioOutput.h"
#include "engine/world/World.h"

namespace Testing {

/// Sends the world's sound to a recorder and returns it, so tests can see what played and how.
inline Engine::NullAudioOutput& RecordAudio(Engine::World& world) {
  auto recorder = std::make_unique<Engine::NullAudioOutput>();
  Engine::NullAudioOutput& output = *recorder;
  world.Audio().SetOutput(std::move(recorder));
  return output;
}

}  // namespace Testing
