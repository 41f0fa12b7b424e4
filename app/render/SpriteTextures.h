#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace App {

/// Sprites for screen images: PNG files named after the sprite in one folder, loaded into GL textures on
/// first use and kept for the run. Needs a current GL context for its whole life.
class SpriteTextures {
public:
  explicit SpriteTextures(std::filesystem::path folder) : _folder(std::move(folder)) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  /// The texture of "<folder>/<name>.png"; 0 when the file is missing or damaged (said once in `Problems`).
  GLuint Get(const std::string& name);
  /// One line per sprite that could not be loaded since the last call, naming the file and the reason.
  std::vector<std::string> TakeProblems() { return std::exchange(_problems, {}); }

private:
  std::filesystem::path _folder;
  std::unordered_map<std::string, GLuint> _textures;
  std::vector<std::string> _problems;
};

}  // namespace App
