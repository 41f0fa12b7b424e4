#pragma once

#include <string>

#include "app/render/DrawList.h"
#include "app/render/GlRenderer.h"
#include "app/render/UiDrawList.h"
#include "engine/world/World.h"

namespace App {

/// One frame's picture of a world: reads the scene into draw lists on the CPU, then has GL draw them into
/// the game's picture in the current framebuffer. Needs a current GL context for its whole life.
class FrameRenderer {
public:
  FrameRenderer(const std::string& fontFile, const std::filesystem::path& spriteFolder);

  /// `viewport` is where the picture goes, in framebuffer pixels from the top left; the world's screen
  /// should have its size. Sprites that cannot be loaded are reported as error lines of the world's log.
  void Render(Engine::World& world, int framebufferWidth, int framebufferHeight, PixelRect viewport);
  /// The world labels the last frame showed, in the order the scene gave them.
  const std::vector<ShownLabel>& ShownLabels() const { return _gl.ShownLabels(); }

private:
  GlRenderer _gl;
  DrawList _world;
  UiDrawList _ui;
};

}  // namespace App
