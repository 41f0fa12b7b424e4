/*
 * Gathers what reaches the world around a frame and writes it as one tape line. The wrapped clock
 * leaves the step in `_step`, while the input subscription and `FocusChanged` fill `_frame`;
 * `AfterFrame` completes that frame, writes it if it holds anything and empties it for the next.
 */
#include "app/run/TapeRecorder.h"

#include <utility>

#include "engine/world/World.h"

namespace App {

class TapeRecorder::RecordingClock final : public Engine::Clock {
public:
  RecordingClock(std::unique_ptr<Engine::Clock> inner, TapeRecorder& recorder)
      : _inner(std::move(inner)), _recorder(&recorder) {}

  double NextFrameSeconds() override {
    const double step = _inner->NextFrameSeconds();
    _recorder->_step = step;
    return step;
  }

private:
  std::unique_ptr<Engine::Clock> _inner;
  // Not owned: the recorder must stay in place for as long as the world uses this clock.
  TapeRecorder* _recorder;
};

TapeRecorder::TapeRecorder(const std::filesystem::path& path, int level, std::uint64_t seed, std::string skill)
    : _path(path), _file(path, std::ios::trunc) {
  _tape.level = level;
  _tape.seed = seed;
  _tape.skill = std::move(skill);
  _file << _tape.HeadingLine() << '\n';
  if (!_file) _problem = "--record: cannot write " + path.string();
}

std::unique_ptr<Engine::Clock> TapeRecorder::Wrap(std::unique_ptr<Engine::Clock> clock) {
  return std::make_unique<RecordingClock>(std::move(clock), *this);
}

void TapeRecorder::Listen(Engine::World& world) {
  _listening =
      world.Input().onReport.Subscribe([this](const Engine::InputReport& report) { _frame.reports.push_back(report); });
}

void TapeRecorder::AfterFrame(Engine::World& world) {
  // The count already includes the frame just played, so the first one gets index 0.
  _frame.index = world.Time().FrameCount() - 1;
  // `_writtenStep` starts unset and differs from any step, so the first frame always records one;
  // the window size below works alike.
  if (_step != _writtenStep) _frame.step = _writtenStep = _step;
  const Engine::Vector2 size = world.Screen().WindowSize();
  if (size != _writtenSize) _frame.windowSize = _writtenSize = size;
  if (_frame.step || _frame.windowSize || !_frame.focus.empty() || !_frame.reports.empty()) {
    _file << InputTape::FrameLine(_frame) << '\n';
  }
  _frame = {};
}

void TapeRecorder::Finish(Engine::World& world) {
  world.Input().onReport.Unsubscribe(_listening);
  _tape.frameCount = world.Time().FrameCount();
  _file << _tape.EndLine() << '\n';
  _file.flush();
  // A failed stream stays failed, so this also catches frame lines that could not be written
  // earlier.
  if (!_file && _problem.empty()) _problem = "--record: cannot write " + _path.string();
}

}  // namespace App
