#pragma once

#include <GLES3/gl3.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <unordered_map>

namespace App {

/// White text rendered once through SDL2_ttf into GL textures, kept while it is drawn every frame.
/// Needs a current GL context for its whole life.
class TextTextures {
public:
  struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
  };

  /// Opens the font file; without it text is skipped and `Available()` is false.
  explicit TextTextures(std::string fontFile);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  bool Available() const { return _available; }
  /// The texture of `text` at `pixels` height; id 0 when it cannot be made.
  const Texture& Get(const std::string& text, int pixels);
  /// Frees every texture not asked for since the previous call.
  void EndFrame();

private:
  struct Entry {
    Texture texture;
    bool used = true;
  };
  TTF_Font* Font(int pixels);

  std::string _fontFile;
  bool _ttfStarted = false;
  bool _available = false;
  std::unordered_map<int, TTF_Font*> _fonts;
  std::unordered_map<std::string, Entry> _entries;
  Texture _none;
};

}  // namespace App
