#pragma once

#include <filesystem>
#include <string>

#include "app/render/UiDrawList.h"

namespace App {

/// Writes what the current GL framebuffer shows inside `region` (pixels from the top left) as a PNG.
/// Returns an empty string, or the reason it could not.
std::string WriteScreenshot(const std::filesystem::path& file, PixelRect region, int framebufferHeight);

/// Writes RGBA pixels, top row first, as a PNG file; every write and the close are checked. Returns an empty
/// string, or the reason it could not ("cannot write {file}: {system's reason}").
std::string WritePng(const std::filesystem::path& file, int width, int height, const unsigned char* pixels);

}  // namespace App
