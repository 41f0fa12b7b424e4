#pragma once

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "app/platform/GlWindow.h"
#include "engine/math/Color.h"

namespace Testing {

/// The GL driver keeps some allocations for the life of the process; unloaded when SDL closes video, they would read
/// as leaks to the leak checker. Keeping every library loaded now keeps them reachable: call it while a context is
/// open.
inline void KeepLoadedLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

/// An offscreen GL ES context, of a small portrait size unless a fixture asks for another, and pixel reads from
/// it (from the top left).
class OffscreenPicture : public testing::Test {
protected:
  static constexpr int Width = 180;
  static constexpr int Height = 320;

  /// The size of the context `SetUp` opens.
  virtual std::array<int, 2> PictureSize() const { return {Width, Height}; }

  void SetUp() override {
    std::string problem;
    const auto [width, height] = PictureSize();
    _pictureHeight = height;
    _window = App::GlWindow::Open(App::GlWindow::Mode::Offscreen, width, height, problem);
    if (!_window) GTEST_SKIP() << "no offscreen GL ES context here: " << problem;
    KeepLoadedLibrariesLoaded();
  }

  std::array<int, 3> Pixel(int x, int y) const {
    std::array<unsigned char, 4> rgba{};
    glReadPixels(x, _pictureHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2]};
  }

  /// The colour in bytes, as the framebuffer stores it.
  static std::array<int, 3> Bytes(Engine::Color color) {
    return {static_cast<int>(std::lround(color.r * 255.0f)), static_cast<int>(std::lround(color.g * 255.0f)),
            static_cast<int>(std::lround(color.b * 255.0f))};
  }

  static bool Near(std::array<int, 3> a, std::array<int, 3> b, int tolerance = 3) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
  }

  /// True when the pixel has the hue of `color`: the same ratios between its channels, whatever the shading.
  static bool SameHue(std::array<int, 3> pixel, Engine::Color color, float tolerance = 0.06f) {
    const float sum = static_cast<float>(pixel[0] + pixel[1] + pixel[2]);
    const float colorSum = color.r + color.g + color.b;
    if (sum <= 0.0f || colorSum <= 0.0f) return false;
    const float channels[] = {color.r, color.g, color.b};
    for (std::size_t i = 0; i < 3; ++i) {
      if (std::abs(static_cast<float>(pixel[i]) / sum - channels[i] / colorSum) > tolerance) return false;
    }
    return true;
  }

private:
  int _pictureHeight = Height;
  std::unique_ptr<App::GlWindow> _window;
};

}  // namespace Testing
