#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/render/DrawList.h"
#include "app/render/MeshShapeCount.h"
#include "app/render/MultisampleTarget.h"
#include "app/render/ShaderProgram.h"
#include "app/render/SpriteTextures.h"
#include "app/render/TextTextures.h"
#include "app/render/UiDrawList.h"

namespace App {

/// A world label as the last frame showed it: its place in the draw list's labels, and where it showed, in pixels
/// of the game's picture from its top left.
struct ShownLabel {
  std::size_t label = 0;
  PixelRect rect;
};

/// Draws a frame's draw lists with OpenGL ES 3.0: the sky's gradient when there is one, every batch of the world in one
/// instanced call, flat shading under one directional light (which turns with the camera's heading) and a soft ambient,
/// then camera-facing labels (but those that would meet a text of the screen, which stays readable), then the screen
/// UI. Needs a current GL context for its whole life; it never reads or changes the scene.
class GlRenderer {
public:
  /// Text is drawn in the font of `fontFile`; sprites come from PNG files in `spriteFolder`.
  GlRenderer(const std::string& fontFile, const std::filesystem::path& spriteFolder);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Draws into the current framebuffer; `viewport` is where the game's picture goes inside it
  /// (pixels, from the top left), the rest is cleared to black.
  void Draw(const DrawList& world, const UiDrawList& ui, int framebufferWidth, int framebufferHeight,
            PixelRect viewport);

  /// The world labels the last `Draw` showed, in the order of its draw list.
  const std::vector<ShownLabel>& ShownLabels() const { return _shownLabels; }
  /// GL draw calls of the last `Draw`.
  int DrawCalls() const { return _drawCalls; }
  bool HasText() const { return _text.Available(); }
  /// Samples per pixel the frames are drawn with (0: no smoothing of edges).
  int Samples() const { return _target.Samples(); }
  /// Sprites that could not be loaded since the last call, one line each.
  std::vector<std::string> TakeProblems() { return _sprites.TakeProblems(); }

private:
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
  };

  void DrawSky(const SkyGradient& sky, const CameraView& camera, float aspect);
  void DrawWorld(const DrawList& world, float aspect);
  void DrawLabels(const DrawList& world, const UiDrawList& ui, PixelRect viewport);
  /// `framebufferHeight` places the scissor of masked items, which GL counts from the bottom.
  void DrawUi(const UiDrawList& ui, PixelRect viewport, int framebufferHeight);
  void DrawQuad(const std::array<float, 16>& transform, Engine::Color color, float width, float height,
                float cornerRadius, GLuint texture);
  void UploadInstances(const DrawList& world);

  MultisampleTarget _target;
  ShaderProgram _meshShader;
  ShaderProgram _quadShader;
  ShaderProgram _skyShader;
  std::array<GpuMesh, MeshShapeCount> _meshes{};
  GLuint _instanceBuffer = 0;
  GLsizeiptr _instanceCapacity = 0;
  GLuint _quadArray = 0;
  GLuint _quadVertices = 0;
  TextTextures _text;
  SpriteTextures _sprites;
  int _drawCalls = 0;
  std::vector<ShownLabel> _shownLabels;
};

}  // namespace App
