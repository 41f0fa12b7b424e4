#include "app/render/FrameRenderer.h"

#include "app/platform/PortraitViewport.h"

namespace RavlinApp {

FrameRenderer::FrameRenderer(const std::string& fontFile) : _gl(fontFile) {}

void FrameRenderer::Render(Engine::World& world, int framebufferWidth, int framebufferHeight) {
  (void)world;
  _viewport = PortraitViewport(framebufferWidth, framebufferHeight);
  _world.Clear();
  _ui.Clear();
  _gl.Draw(_world, _ui, framebufferHeight, _viewport);
}

}  // namespace RavlinApp
