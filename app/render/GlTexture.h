#pragma once

#include <GLES3/gl3.h>

namespace App {

/// A new linearly filtered, edge-clamped texture holding `rgba` (tightly packed rows, top row first).
GLuint UploadTexture(int width, int height, const unsigned char* rgba);

}  // namespace App
