/*
 * Renders strings into GL textures and keeps them by text and pixel size, with one open font for
 * each size. Get marks an entry as used whether it finds or makes it; EndFrame deletes the
 * unmarked entries and clears the marks on the rest. A text must therefore be asked for between
 * two EndFrame calls to survive the second.
 */
#include "app/render/TextTextures.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/render/GlTexture.h"

namespace App {

namespace {

// The size comes first and its digits end at the first '|', so a '|' inside the text cannot make
// two keys collide.
std::string EntryKey(const std::string& text, int pixels) { return std::to_string(pixels) + '|' + text; }

}  // namespace

TextTextures::TextTextures(std::string fontFile) : _fontFile(std::move(fontFile)) {
  // TTF_Init counts its callers, so several of these can live side by side.
  _ttfStarted = TTF_Init() == 0;
  if (!_ttfStarted) return;
  TTF_Font* probe = TTF_OpenFont(_fontFile.c_str(), 16);
  if (probe == nullptr) return;
  _fonts[16] = probe;
  _available = true;
}

TextTextures::~TextTextures() {
  for (auto& [key, entry] : _entries) glDeleteTextures(1, &entry.texture.id);
  // Fonts have to be closed before TTF_Quit, which runs only if the matching TTF_Init succeeded.
  for (auto& [pixels, font] : _fonts) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (_ttfStarted) TTF_Quit();
}

TTF_Font* TextTextures::Font(int pixels) {
  auto found = _fonts.find(pixels);
  if (found != _fonts.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), pixels);
  if (font != nullptr) TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  // A failed open is stored as null too, so the file is not tried again for that size.
  _fonts[pixels] = font;
  return font;
}

const TextTextures::Texture& TextTextures::Get(const std::string& text, int pixels) {
  if (!_available || text.empty()) return _none;
  // Clamped before the key is built, so requests for 600 and 512 pixels share one texture.
  pixels = std::clamp(pixels, 4, 512);
  const std::string key = EntryKey(text, pixels);
  if (auto found = _entries.find(key); found != _entries.end()) {
    found->second.used = true;
    return found->second.texture;
  }
  TTF_Font* font = Font(pixels);
  if (font == nullptr) return _none;
  constexpr SDL_Color white{255, 255, 255, 255};
  // A wrap length of 0 breaks lines only at the text's own line breaks.
  SDL_Surface* rendered = text.find('\n') == std::string::npos
                              ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                              : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
  if (rendered == nullptr) return _none;
  // GL wants RGBA bytes in memory order; SDL's ABGR8888 is exactly that on every byte order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) return _none;

  // The entry is made only after rendering and conversion succeed, so a failure there leaves
  // nothing behind and the next call tries again.
  Entry& entry = _entries[key];
  entry.texture.width = rgba->w;
  entry.texture.height = rgba->h;
  // Surface rows may be padded. With a width of 3 and a pitch of 16, each row copies 12 bytes and
  // skips 4.
  std::vector<unsigned char> pixelsTight(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  const auto* source = static_cast<const unsigned char*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int row = 0; row < rgba->h; ++row) {
    std::copy_n(source + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch), rowBytes,
                pixelsTight.data() + static_cast<std::size_t>(row) * rowBytes);
  }
  SDL_FreeSurface(rgba);

  entry.texture.id = UploadTexture(entry.texture.width, entry.texture.height, pixelsTight.data());
  // The reference stays valid while other texts are added, since the map does not move its
  // elements, but not after EndFrame erases the entry.
  return entry.texture;
}

void TextTextures::EndFrame() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (!it->second.used) {
      glDeleteTextures(1, &it->second.texture.id);
      it = _entries.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace App
