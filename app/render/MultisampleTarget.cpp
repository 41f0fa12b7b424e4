/*
 * Redirects drawing into multisampled buffers of its own and copies the result to framebuffer 0.
 * Begin binds those buffers, rebuilding them when the size changes; End, called once the frame is
 * drawn, copies them out in two blits. A sample count of zero makes Begin return early and a zero
 * framebuffer name does the same for End, so callers need no separate path for direct drawing.
 */
#include "app/render/MultisampleTarget.h"

#include <algorithm>

namespace App {

MultisampleTarget::MultisampleTarget() {
  GLint windowSamples = 0;
  // GL_SAMPLES describes the bound framebuffer, so the window's must be bound before the query.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_SAMPLES, &windowSamples);
  GLint maximum = 0;
  // A maximum of 8 gives 4 samples, 2 gives 2, and 1 leaves the count at zero.
  glGetIntegerv(GL_MAX_SAMPLES, &maximum);
  // A multisampled window framebuffer smooths by itself, and cannot take a resolve.
  if (windowSamples == 0 && maximum >= 2) _samples = std::min(4, static_cast<int>(maximum));
}

MultisampleTarget::~MultisampleTarget() { Release(); }

// GL ignores the name 0 when deleting, so this may run before anything was made or twice in a row;
// the zeroed size makes the next Begin rebuild.
void MultisampleTarget::Release() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_color);
  glDeleteRenderbuffers(1, &_depth);
  glDeleteFramebuffers(1, &_resolvedFramebuffer);
  glDeleteRenderbuffers(1, &_resolvedColor);
  _framebuffer = _color = _depth = _resolvedFramebuffer = _resolvedColor = 0;
  _width = _height = 0;
}

void MultisampleTarget::Begin(int width, int height) {
  if (_samples == 0 || width <= 0 || height <= 0) return;
  if (width != _width || height != _height) {
    Release();
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    // The status is that of the bound framebuffer, so it is taken before the second one is bound.
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenRenderbuffers(1, &_resolvedColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _resolvedColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &_resolvedFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolvedFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolvedColor);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
      // Not this size after all: draw straight to the window from now on.
      Release();
      _samples = 0;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return;
    }
    _width = width;
    _height = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void MultisampleTarget::End() {
  if (_framebuffer == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolvedFramebuffer);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolvedFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace App
