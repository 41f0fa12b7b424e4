#pragma once

#include <GLES3/gl3.h>

namespace App {

/// Smooth edges: a multisampled colour and depth buffer that a frame is drawn into and then resolved onto
/// the window's framebuffer. Where the GL offers no multisampling (or the window's framebuffer already has
/// it), drawing goes straight to the window. Needs a current GL context for its whole life.
class MultisampleTarget {
public:
  MultisampleTarget();
  ~MultisampleTarget();
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;

  /// Samples per pixel of the target; 0 when frames are drawn straight to the window.
  int Samples() const { return _samples; }
  /// Makes the target, of the window framebuffer's size, the place to draw.
  void Begin(int width, int height);
  /// Resolves what was drawn onto the window's framebuffer and makes that the place to draw and read.
  void End();

private:
  void Release();

  int _samples = 0;
  int _width = 0;
  int _height = 0;
  GLuint _framebuffer = 0;
  GLuint _color = 0;
  GLuint _depth = 0;
  /// A resolve needs the same colour format on both sides; the window's may differ, so the samples are first
  /// resolved into a plain buffer of the target's format and that is copied onto the window.
  GLuint _resolvedFramebuffer = 0;
  GLuint _resolvedColor = 0;
};

}  // namespace App
