#include "app/render/FrameRenderer.h"

#include "app/render/SceneReader.h"

namespace App {

FrameRenderer::FrameRenderer(const std::string& fontFile) : _gl(fontFile) {}

void FrameRenderer::Render(Engine::World& world, int framebufferHeight, PixelRect viewport) {
  SceneReader::Read(world, _world, _ui);
  _gl.Draw(_world, _ui, framebufferHeight, viewport);
}

}  // namespace App
