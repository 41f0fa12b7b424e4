/*
 * Decides who gives the input of a run, what is written down about it and when its match is over.
 * The runner is expected to obtain the clock first, call `Start` once the world is built, put
 * `BeforeFrame` and `AfterFrame` around each frame, ask `Over`, and call `Finish` last.
 * `AfterFrame` notes when the match was decided, and `Over` measures from that moment.
 */
#include "app/run/MatchSession.h"

#include "engine/time/Clock.h"
#include "engine/world/World.h"
#include "framework/gameloop/GameManager.h"

namespace App {

MatchSession::MatchSession(const RunOptions& options, bool botPlays, std::string& problem) {
  // A tape takes precedence over the autopilot, so at most one of the two exists.
  if (options.replay) {
    _player.emplace(*options.replay);
  } else if (botPlays) {
    _autopilot.emplace(options.seed, options.skill);
  }
  _oneMatch = options.level.has_value();
  if (!options.record.empty()) {
    _recorder.emplace(options.record, options.level.value_or(1), options.seed, options.skill.name);
    if (!_recorder->Problem().empty()) problem = _recorder->Problem();
  }
  if (!options.trace.empty()) {
    _tracePath = options.trace;
    _traceFile.open(options.trace, std::ios::trunc);
    if (!_traceFile) problem = "--trace: cannot write " + options.trace.string();
  }
  // Frame or time limits given on the command line end the run themselves.
  _limited = options.frames.has_value() || options.seconds.has_value();
}

MatchSession::~MatchSession() = default;

std::unique_ptr<Engine::Clock> MatchSession::Clock(std::unique_ptr<Engine::Clock> clock) {
  // A tape's clock replaces the one passed in. Without a recorder a null clock is handed back as
  // null; with one, a virtual clock is made, because the wrapper needs a clock to ask for steps.
  if (_player) clock = _player->Clock();
  if (!_recorder) return clock;
  return _recorder->Wrap(clock ? std::move(clock) : std::make_unique<Engine::VirtualClock>());
}

void MatchSession::Start(Engine::World& world) {
  if (_recorder) _recorder->Listen(world);
  if (_traceFile.is_open()) {
    _trace = std::make_unique<Ravlin::LevelSystem::MatchTrace>(
        world, [this](std::string_view line) { _traceFile << line << '\n'; });
  }
}

void MatchSession::BeforeFrame(Engine::World& world, const RunnableScene& scene) {
  if (_player) {
    _player->BeforeFrame(world);
  } else if (_autopilot) {
    _autopilot->Drive(world, scene);
  }
}

void MatchSession::AfterFrame(Engine::World& world) {
  if (_recorder) _recorder->AfterFrame(world);
  // Set once, on the first frame that finds the match decided, so later frames do not push the end
  // back.
  if (!_decidedAt && Decided()) _decidedAt = world.Time().RealTime();
}

bool MatchSession::Decided() const {
  const auto* game = Velkor::GameLoopSystem::GameManager::Instance();
  if (game == nullptr) return false;
  const auto state = game->CurrentGameLoopState().Value();
  return state == Velkor::GameLoopSystem::GameLoopState::Win || state == Velkor::GameLoopSystem::GameLoopState::Lose;
}

bool MatchSession::Over(Engine::World& world) const {
  // A match decided at 42.0 s is shown until 44.0 s. The small tolerance keeps rounding in the
  // summed steps from costing an extra frame.
  const bool shown = _decidedAt && world.Time().RealTime() >= *_decidedAt + AfterDecision - 1e-9;
  if (_player) {
    // A tape plays its one match: to its end, or until the match is decided and its end menu has come in, and
    // never longer than a match may last (on the tape's own clock, which pauses do not stop), whatever it says.
    return _player->Finished(world) || shown || world.Time().RealTime() >= _matchSeconds - 1e-9;
  }
  if (!_autopilot || !_oneMatch || _limited) return false;
  // Once decided, only the wait counts: a match won at 179.5 s still gets its full time for the
  // end menu.
  return _decidedAt ? shown : world.Time().GameTime() >= _matchSeconds - 1e-9;
}

std::string MatchSession::Finish(Engine::World& world) {
  std::string problem;
  if (_recorder) {
    _recorder->Finish(world);
    problem = _recorder->Problem();
  }
  // The trace writes through a callback into `_traceFile`, so it must go before the file is
  // closed.
  _trace.reset();
  if (_traceFile.is_open()) {
    // Flushing brings out write errors still held back by the buffer; a problem of the recorder is
    // reported first.
    _traceFile.flush();
    if (!_traceFile && problem.empty()) problem = "--trace: cannot write " + _tracePath.string();
    _traceFile.close();
  }
  return problem;
}

void MatchSession::PersonArrives(Engine::World& world) {
  if (!_autopilot) return;
  // The autopilot must release its hold on the world before it is destroyed. With it gone, `Over`
  // no longer ends the match.
  _autopilot->Release(world);
  _autopilot.reset();
}

void MatchSession::FocusChanged(bool hasFocus) {
  if (_recorder) _recorder->FocusChanged(hasFocus);
}

}  // namespace App
