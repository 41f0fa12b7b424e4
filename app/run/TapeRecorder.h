#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/run/InputTape.h"
#include "engine/events/Event.h"
#include "engine/time/Clock.h"

namespace Engine {
class World;
}

namespace App {

/// Writes the tape of a run while it plays (see `InputTape`), a line per frame that brought something, so a run
/// cut short still leaves every frame it played but the closing line.
class TapeRecorder {
public:
  /// Starts the file with its heading; `Problem` says when it cannot be written.
  TapeRecorder(const std::filesystem::path& path, int level, std::uint64_t seed, std::string skill);
  TapeRecorder(const TapeRecorder&) = delete;
  TapeRecorder& operator=(const TapeRecorder&) = delete;

  /// Empty, or what went wrong with the file, in one line.
  const std::string& Problem() const { return _problem; }

  /// `clock`, reporting every step it gives to this recorder.
  std::unique_ptr<Engine::Clock> Wrap(std::unique_ptr<Engine::Clock> clock);
  /// Records every input report of the world from now on, until `Finish`.
  void Listen(Engine::World& world);
  void FocusChanged(bool hasFocus) { _frame.focus.push_back(hasFocus); }
  /// Writes what came before the frame the world just played.
  void AfterFrame(Engine::World& world);
  /// The closing line, with the number of frames played; it stops listening.
  void Finish(Engine::World& world);

private:
  class RecordingClock;

  std::filesystem::path _path;
  std::ofstream _file;
  std::string _problem;
  InputTape _tape;
  InputTape::Frame _frame;
  /// The step of the frame being played, and the last written.
  double _step = 0.0;
  std::optional<double> _writtenStep;
  std::optional<Engine::Vector2> _writtenSize;
  Engine::Event<const Engine::InputReport&>::Token _listening = 0;
};

}  // namespace App
