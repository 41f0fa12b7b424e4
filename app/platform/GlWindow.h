#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace App {

/// An SDL window with a current OpenGL ES 3.0 context (the renderer smooths edges itself).
/// `Offscreen` draws into an EGL surface with no display at all (SDL's offscreen video driver).
class GlWindow {
public:
  enum class Mode { Visible, Offscreen };
  /// The smallest a visible window may be dragged to, in window units: a portrait picture half the default
  /// size, still large enough to read and tap.
  static constexpr int MinimumWidth = 270;
  static constexpr int MinimumHeight = 480;

  /// The window, or null with `problem` saying in one line why none could be opened.
  static std::unique_ptr<GlWindow> Open(Mode mode, int width, int height, std::string& problem);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  void Swap() { SDL_GL_SwapWindow(_window); }
  /// Waits for the display's refresh on every swap, or not.
  void SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }
  /// The refresh rate of the display the window is on, in whole frames per second; 0 when unknown.
  int RefreshRate() const;
  /// Size of the drawable in pixels (larger than the window's size on high-density screens).
  void DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(_window, &width, &height); }
  /// Window size in the units of SDL's pointer events.
  void WindowSize(int& width, int& height) const { SDL_GetWindowSize(_window, &width, &height); }
  /// Makes the window this size in points (a page's canvas follows the page with it).
  void Resize(int width, int height) { SDL_SetWindowSize(_window, width, height); }

private:
  GlWindow() = default;

  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
};

}  // namespace App
