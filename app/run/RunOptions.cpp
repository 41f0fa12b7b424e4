/*
 * Builds a level file's relative path: level 3 gives content/levels/Level3.json.
 */
#include "app/run/RunOptions.h"

#include <string>

namespace App {

std::filesystem::path RunOptions::LevelFile(int level) {
  return std::filesystem::path(LevelsFolder) / ("Level" + std::to_string(level) + ".json");
}

}  // namespace App
