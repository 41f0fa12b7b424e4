#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/run/RunOptions.h"
#include "app/run/RunnableScene.h"

namespace Engine {
class Clock;
class World;
}  // namespace Engine

namespace App {

class FrameRenderer;
class GlWindow;

/// Plays a scene as the options ask: in a window on the wall clock, or headless on the virtual clock
/// (drawing offscreen when a screenshot is wanted), until the frame or time limit or until quit.
class GameRunner {
public:
  struct Result {
    int exitCode = 0;
    /// The closing paragraph: how long the run went and what the scene says happened.
    std::string summary;
  };

  GameRunner(RunOptions options, std::unique_ptr<RunnableScene> scene);
  /// Runs to the end. Problems on the way (no display, no sound device) are one-line notices on stderr.
  Result Run();

private:
  /// On the virtual clock, drawing nothing but the screenshot (offscreen) if one is wanted.
  Result RunHeadless();
  /// On the wall clock, drawing every frame, with sound, the person's input and the frame pacing.
  Result RunInWindow(GlWindow& window);
  /// The world of the run on that data folder, the framework's types registered; null with `refusal` set when
  /// another copy of the game holds the folder.
  std::unique_ptr<Engine::World> OpenWorld(const std::filesystem::path& dataDirectory,
                                           std::unique_ptr<Engine::Clock> clock, Result& refusal) const;
  /// Builds the scene; false with `refusal` set when it cannot be built.
  bool Start(Engine::World& world, PixelRect viewport, Result& refusal);
  bool Finished(Engine::World& world, std::optional<double> secondsLimit) const;
  /// The screenshot, if one is wanted, and the summary; `clock` says where the run went.
  Result Finish(Engine::World& world, FrameRenderer* renderer, int width, int height, PixelRect viewport,
                const char* clock);

  RunOptions _options;
  std::unique_ptr<RunnableScene> _scene;
};

}  // namespace App
