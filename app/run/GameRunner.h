#pragma once

#include <memory>
#include <string>

#include "app/cli/RunOptions.h"
#include "app/run/RunnableScene.h"

namespace App {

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
  RunOptions _options;
  std::unique_ptr<RunnableScene> _scene;
};

}  // namespace App
