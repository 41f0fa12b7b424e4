/*
 * Reads the world into draw lists that are members reused from frame to frame, draws them, then
 * moves the renderer's problems into the world's log.
 */
#include "app/render/FrameRenderer.h"

#include "app/render/SceneReader.h"

namespace App {

FrameRenderer::FrameRenderer(const std::string& fontFile, const std::filesystem::path& spriteFolder)
    : _gl(fontFile, spriteFolder) {}

void FrameRenderer::Render(Engine::World& world, int framebufferWidth, int framebufferHeight, PixelRect viewport) {
  SceneReader::Read(world, _world, _ui);
  _gl.Draw(_world, _ui, framebufferWidth, framebufferHeight, viewport);
  for (const std::string& problem : _gl.TakeProblems()) world.Log().Error(problem);
}

}  // namespace App
