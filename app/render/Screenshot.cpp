#include "app/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <vector>

namespace App {

std::string WriteScreenshot(const std::filesystem::path& file, PixelRect region, int framebufferHeight) {
  const auto width = static_cast<int>(region.width);
  const auto height = static_cast<int>(region.height);
  if (width <= 0 || height <= 0) return "nothing to capture";
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const auto bottom = static_cast<GLint>(static_cast<float>(framebufferHeight) - region.y - region.height);
  glReadPixels(static_cast<GLint>(region.x), bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (glGetError() != GL_NO_ERROR) return "the framebuffer cannot be read";
  // GL's first row is the bottom one; a PNG starts at the top. Every pixel is made opaque.
  std::vector<unsigned char> flipped(pixels.size());
  for (int row = 0; row < height; ++row) {
    const std::size_t from = static_cast<std::size_t>(height - 1 - row) * rowBytes;
    const std::size_t to = static_cast<std::size_t>(row) * rowBytes;
    for (std::size_t i = 0; i < rowBytes; ++i) flipped[to + i] = (i % 4 == 3) ? 255 : pixels[from + i];
  }
  if (stbi_write_png(file.string().c_str(), width, height, 4, flipped.data(), static_cast<int>(rowBytes)) == 0) {
    return "cannot write " + file.string();
  }
  return {};
}

}  // namespace App
