#include "app/render/FrameRenderer.h"

#include "app/platform/PortraitViewport.h"
#include "app/render/SceneReader.h"

namespace App {

FrameRenderer::FrameRenderer(const std::string& fontFile) : _gl(fontFile) {}

void FrameRenderer::Render(Engine::World& world, int framebufferWidth, int framebufferHeight) {
  _viewport = PortraitViewport(framebufferWidth, framebufferHeight);
  SceneReader::Read(world, _viewport.width, _viewport.height, _world, _ui);
  _gl.Draw(_world, _ui, framebufferHeight, _viewport);
}

}  // namespace App
