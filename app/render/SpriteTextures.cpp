/*
 * Loads sprite images into GL textures by name, answers repeated requests from a map, and collects
 * the reasons for failed loads until the caller takes them.
 */
#include "app/render/SpriteTextures.h"

#include <stb_image.h>

#include "app/render/GlTexture.h"

namespace App {

SpriteTextures::~SpriteTextures() {
  for (auto& [name, texture] : _textures) glDeleteTextures(1, &texture);
}

GLuint SpriteTextures::Get(const std::string& name) {
  if (auto found = _textures.find(name); found != _textures.end()) return found->second;
  // The entry is made before anything can fail and starts at 0, so a bad sprite is remembered:
  // later calls return 0 without reading the file or reporting it again.
  GLuint& texture = _textures[name];
  // A sprite name is designer data: it may not climb out of the sprite folder.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    _problems.push_back("Sprite \"" + name + "\": expected a plain file name in " + _folder.string());
    return texture;
  }
  const std::filesystem::path file = _folder / (name + ".png");
  int width = 0;
  int height = 0;
  int channels = 0;
  // The closing 4 makes stb deliver RGBA whatever channels the file has.
  unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    _problems.push_back("Sprite " + file.string() + ": expected a PNG image (" + stbi_failure_reason() + ")");
    return texture;
  }
  texture = UploadTexture(width, height, pixels);
  stbi_image_free(pixels);
  return texture;
}

}  // namespace App
