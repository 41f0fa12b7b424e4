#pragma once

#include <string>

#include "app/render/DrawList.h"
#include "app/render/GlRenderer.h"
#include "app/render/UiDrawList.h"
#include "engine/core/World.h"

namespace App {

/// One frame's picture of a world: reads the scene into draw lists on the CPU, then has GL draw them into
/// the portrait picture of the current framebuffer. Needs a current GL context for its whole life.
class FrameRenderer {
public:
  explicit FrameRenderer(const std::string& fontFile);

  void Render(Engine::World& world, int framebufferWidth, int framebufferHeight);

  /// Where the last frame's picture went, in framebuffer pixels from the top left.
  PixelRect Viewport() const { return _viewport; }
  const GlRenderer& Gl() const { return _gl; }

private:
  GlRenderer _gl;
  DrawList _world;
  UiDrawList _ui;
  PixelRect _viewport;
};

}  // namespace App
