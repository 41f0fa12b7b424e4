#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/run/Autopilot.h"
#include "app/run/RunOptions.h"
#include "app/run/TapePlayer.h"
#include "app/run/TapeRecorder.h"
#include "game/level/MatchTrace.h"

namespace Engine {
class Clock;
class World;
}  // namespace Engine

namespace App {

/// What a run adds around the frames of its matches, as its options ask: the autopilot or a played-back tape at the
/// stick, the tape being recorded, the trace being written, and when the autopilot's match of `--level` is over
/// (decided, then a moment for its end menu to come in, or out of time). Without `--level` the autopilot plays
/// the level the save file holds, and the next one, until the run's limit.
class MatchSession {
public:
  /// How long a decided match goes on, in real seconds, so that its end menu has come in.
  static constexpr double AfterDecision = 2.0;

  /// `botPlays`: the autopilot plays (when no tape is played back). `problem` says what cannot be opened.
  MatchSession(const RunOptions& options, bool botPlays, std::string& problem);
  ~MatchSession();
  MatchSession(const MatchSession&) = delete;
  MatchSession& operator=(const MatchSession&) = delete;

  /// The world's clock: `clock` (null: the virtual clock), or the tape's, recorded when asked.
  std::unique_ptr<Engine::Clock> Clock(std::unique_ptr<Engine::Clock> clock);
  /// Once the scene is built: starts recording and tracing.
  void Start(Engine::World& world);
  /// Gives the input of the next frame when the autopilot or a tape plays; `scene` says where the autopilot may tap.
  void BeforeFrame(Engine::World& world, const RunnableScene& scene);
  void AfterFrame(Engine::World& world);
  /// A played-back tape at its end or its match over (decided `AfterDecision` ago, or out of time), or the
  /// autopilot's match of `--level` over.
  bool Over(Engine::World& world) const;
  /// Closes the tape and the trace; empty, or what could not be written.
  std::string Finish(Engine::World& world);
  /// The person takes over from the autopilot.
  void PersonArrives(Engine::World& world);
  void FocusChanged(bool hasFocus);

private:
  bool Decided() const;

  std::optional<TapePlayer> _player;
  std::optional<TapeRecorder> _recorder;
  std::optional<Autopilot> _autopilot;
  /// The run plays one level's match (`--level`) and ends when it is over.
  bool _oneMatch = false;
  std::filesystem::path _tracePath;
  std::ofstream _traceFile;
  std::unique_ptr<Ravlin::LevelSystem::MatchTrace> _trace;
  double _matchSeconds = RunOptions::MatchSeconds;
  bool _limited = false;
  std::optional<double> _decidedAt;
};

}  // namespace App
