#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/browser/BrowserSave.h"
#include "app/platform/GlWindow.h"
#include "app/platform/SdlEventPump.h"
#include "app/render/FrameRenderer.h"
#include "app/run/MatchSession.h"
#include "app/run/RunOptions.h"
#include "app/run/RunnableScene.h"
#include "engine/world/World.h"

namespace App {

/// Plays the game in the page: the browser calls `Frame` once per animation frame (there is no loop of our
/// own), on the wall clock, with the canvas as the window. Otherwise it plays as the desktop window does: the
/// same scene, input, sound, autopilot and match session.
class BrowserRunner {
public:
  /// Null with `problem` set when the page cannot play (no WebGL 2, or the scene does not build).
  static std::unique_ptr<BrowserRunner> Start(RunOptions options, std::unique_ptr<RunnableScene> scene,
                                              std::string& problem);
  /// One frame: the canvas's size, input, the world's frame, drawing, and the save copied back if it changed.
  void Frame();
  /// The page went out of sight or came back: the game pauses and saves as on focus loss.
  void VisibilityChanged(bool visible);
  /// What the page's tests look at, as JSON: the scene's summary ("Level 2: waiting for the first drag; ..."),
  /// the world's frame count (the tests wait on frames, not on the wall clock), the time scale (0 while paused),
  /// the saved level, money and sound switch, and the centres of the buttons that drive the game loop on the
  /// top menu, in the page's CSS pixels.
  std::string Status();

private:
  BrowserRunner(RunOptions options, std::unique_ptr<RunnableScene> scene, std::unique_ptr<GlWindow> window);
  void FinishMatch();

  RunOptions _options;
  std::unique_ptr<RunnableScene> _scene;
  std::unique_ptr<GlWindow> _window;
  std::optional<MatchSession> _match;
  std::unique_ptr<Engine::World> _world;
  std::optional<FrameRenderer> _renderer;
  SdlEventPump _events;
  BrowserSave _save;
  bool _finished = false;
  PixelRect _viewport{};
  float _pixelsPerPoint = 1.0f;
};

}  // namespace App
