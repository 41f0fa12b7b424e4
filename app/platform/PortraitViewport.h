#pragma once

#include "app/platform/PixelRect.h"

namespace App {

/// The game is laid out for a portrait phone: in a window wider than 9:16 the picture keeps that shape,
/// centred between black bars; a narrower window is used whole.
inline PixelRect PortraitViewport(int framebufferWidth, int framebufferHeight) {
  constexpr float portraitAspect = 9.0f / 16.0f;
  const auto width = static_cast<float>(framebufferWidth);
  const auto height = static_cast<float>(framebufferHeight);
  if (height <= 0.0f || width / height <= portraitAspect) return {0.0f, 0.0f, width, height};
  const float pictureWidth = static_cast<float>(static_cast<int>(height * portraitAspect));
  return {static_cast<float>(static_cast<int>((width - pictureWidth) * 0.5f)), 0.0f, pictureWidth, height};
}

}  // namespace App
