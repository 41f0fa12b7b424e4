#pragma once

#include <string>
#include <vector>

#include "app/render/UiDrawList.h"
#include "engine/world/World.h"

namespace App {

/// A scene the runner can play: it builds its objects into a world and afterwards says what happened.
class RunnableScene {
public:
  virtual ~RunnableScene() = default;
  /// Creates and activates the scene's objects; false, with what stands in the way in `problem` (one line),
  /// when it cannot.
  virtual bool Build(Engine::World& world, std::string& problem) = 0;
  /// One or a few sentences on what happened in the run; the same for the same seed.
  virtual std::string Summary() const = 0;
  /// Whether what the scene is about is in view, so that a picture shows it; at once by default.
  virtual bool InView(Engine::World& world) const {
    (void)world;
    return true;
  }
  /// Where the autopilot may tap, in pixels of the game's picture from its top left; none by default.
  virtual std::vector<PixelRect> TapTargets(Engine::World& world) const {
    (void)world;
    return {};
  }
};

}  // namespace App
