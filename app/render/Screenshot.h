#pragma once

#include <filesystem>
#include <string>

#include "app/render/UiDrawList.h"

namespace App {

/// Writes what the current GL framebuffer shows inside `region` (pixels from the top left) as a PNG.
/// Returns an empty string, or the reason it could not.
std::string WriteScreenshot(const std::filesystem::path& file, PixelRect region, int framebufferHeight);

}  // namespace App
