/*
 * Captures a rectangle of the current GL framebuffer and stores it as a PNG. The capture step
 * reads the pixels, turns them upright and makes them opaque, then passes them to the PNG step,
 * which can also be called alone. Encoding goes to memory first, so a picture that cannot be
 * encoded leaves the target file untouched.
 */
#include "app/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

namespace App {

std::string WriteScreenshot(const std::filesystem::path& file, PixelRect region, int framebufferHeight) {
  const auto width = static_cast<int>(region.width);
  const auto height = static_cast<int>(region.height);
  if (width <= 0 || height <= 0) return "nothing to capture";
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
  // Rows must arrive without padding, since the buffer holds exactly width * 4 bytes for each; an
  // alignment of 8 left set elsewhere would pad odd widths.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The region counts from the top and GL from the bottom: with a framebuffer 800 high, y 50 and
  // height 600, reading starts at row 150.
  const auto bottom = static_cast<GLint>(static_cast<float>(framebufferHeight) - region.y - region.height);
  glReadPixels(static_cast<GLint>(region.x), bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (glGetError() != GL_NO_ERROR) return "the framebuffer cannot be read";
  // GL's first row is the bottom one; a PNG starts at the top. Every pixel is made opaque.
  for (int row = 0; row < height / 2; ++row) {
    // With an odd height the middle row stays in place: of 5 rows, 0 swaps with 4 and 1 with 3.
    auto upper = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes);
    auto lower = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - row) * rowBytes);
    std::swap_ranges(upper, upper + static_cast<std::ptrdiff_t>(rowBytes), lower);
  }
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return WritePng(file, width, height, pixels.data());
}

std::string WritePng(const std::filesystem::path& file, int width, int height, const unsigned char* pixels) {
  std::vector<unsigned char> png;
  const auto append = [](void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<unsigned char>*>(context);
    const auto* first = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), first, first + size);
  };
  if (stbi_write_png_to_func(append, &png, width, height, 4, pixels, width * 4) == 0) {
    return "cannot encode a PNG of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
  }
  // Reads `errno` when called, so it must run right after the failing call, before another one can
  // overwrite the reason.
  const auto failed = [&file] {
    return "cannot write " + file.string() + ": " + std::generic_category().message(errno);
  };
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return failed();
  // A full disk may show only when the buffer is written out, so the close is checked too.
  const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  std::string problem = written ? "" : failed();
  // The close runs even after a failed write, to release the handle, but the first problem is the
  // one reported.
  if (std::fclose(out) != 0 && problem.empty()) problem = failed();
  return problem;
}

}  // namespace App
