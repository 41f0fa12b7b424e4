/*
 * Opens an SDL window with an OpenGL ES 3.0 context made current on the calling thread, or gives
 * up with a one-line reason. `Open` works in a fixed order: rule out a missing display, choose and
 * start the video driver, set the context attributes, create the window, then the context. The
 * resulting object owns both handles, and its other methods use them without checking for null.
 */
#include "app/platform/GlWindow.h"

#include <cstdlib>
#include <string_view>

namespace App {

namespace {

// SDL reads these attributes while it creates a window and its context, so they have to be set
// after the video start and before `SDL_CreateWindow`.
void RequestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

/// On a desktop Linux without a display server SDL's probing only prints noise; say so plainly instead.
bool DesktopWithoutDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
  // A variable that is set but empty counts as unset.
  const auto unset = [](const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0';
  };
  return unset("DISPLAY") && unset("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(Mode mode, int width, int height, std::string& problem) {
  if (mode == Mode::Visible && DesktopWithoutDisplay()) {
    problem = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  // SDL picks its driver inside `SDL_InitSubSystem`, so the hint has to come first.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, mode == Mode::Offscreen ? "offscreen" : "");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // A `string_view` cannot be built from a null pointer, hence the fallback text.
  const std::string_view driverName = driver != nullptr ? driver : "";
  // With no display SDL falls back to drivers that show nothing; a visible window there would be a lie.
  if (mode == Mode::Visible && (driverName == "offscreen" || driverName == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    problem = "no display";
    return nullptr;
  }

  // The constructor is private, which puts it out of reach of `std::make_unique`.
  std::unique_ptr<GlWindow> window(new GlWindow());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Mode::Visible) flags |= SDL_WINDOW_RESIZABLE;
  RequestContext();
  window->_window = SDL_CreateWindow("Ravlin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  // No context is tried without a window, so the null test below catches the failure of either
  // step.
  if (window->_window != nullptr) window->_context = SDL_GL_CreateContext(window->_window);
  if (window->_context == nullptr) {
    problem = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->_window, window->_context);
  if (mode == Mode::Visible) SDL_SetWindowMinimumSize(window->_window, MinimumWidth, MinimumHeight);
  return window;
}

int GlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(_window, &mode) != 0) return 0;
  return mode.refresh_rate;
}

GlWindow::~GlWindow() {
  // The context goes before the window it draws into.
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace App
