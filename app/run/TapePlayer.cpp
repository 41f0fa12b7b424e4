/*
 * Replays a tape along two separate paths: the world draws its steps from the clock, while
 * `BeforeFrame` hands over the rest. Both walk the same frame list forwards, so they agree only if
 * each is called once per frame, from frame 0.
 */
#include "app/run/TapePlayer.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/world/World.h"

namespace App {

namespace {

/// The recorded steps: each frame's real seconds, the last one holding until the next change.
class TapeClock final : public Engine::Clock {
public:
  explicit TapeClock(std::vector<std::pair<std::uint64_t, double>> changes) : _changes(std::move(changes)) {}

  // With changes at frame 0 (0.016) and frame 3 (0.033), the first three calls give 0.016 and the
  // fourth 0.033.
  double NextFrameSeconds() override {
    while (_next < _changes.size() && _changes[_next].first <= _frame) _step = _changes[_next++].second;
    ++_frame;
    return _step;
  }

private:
  std::vector<std::pair<std::uint64_t, double>> _changes;
  std::size_t _next = 0;
  std::uint64_t _frame = 0;
  double _step = 1.0 / 60.0;
};

}  // namespace

// The clock gets its own copy of the steps, so it does not depend on this player's lifetime.
std::unique_ptr<Engine::Clock> TapePlayer::Clock() const {
  std::vector<std::pair<std::uint64_t, double>> changes;
  for (const InputTape::Frame& frame : _tape.frames) {
    if (frame.step) changes.emplace_back(frame.index, *frame.step);
  }
  return std::make_unique<TapeClock>(std::move(changes));
}

void TapePlayer::BeforeFrame(Engine::World& world) {
  // The number of frames played is also the index of the one about to run.
  const std::uint64_t index = world.Time().FrameCount();
  for (; _next < _tape.frames.size() && _tape.frames[_next].index <= index; ++_next) {
    const InputTape::Frame& frame = _tape.frames[_next];
    if (frame.windowSize) world.Screen().SetWindowSize(frame.windowSize->x, frame.windowSize->y);
    for (bool focus : frame.focus) world.NotifyFocusChanged(focus);
    for (const Engine::InputReport& report : frame.reports) world.Input().Report(report);
  }
}

bool TapePlayer::Finished(Engine::World& world) const { return world.Time().FrameCount() >= _tape.frameCount; }

}  // namespace App
