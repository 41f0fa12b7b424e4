/*
 * Ties a folder's life to an object: `_path` is set only once the folder exists, so the destructor
 * removes nothing after a failure.
 */
#include "app/run/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace App {

TemporaryFolder::TemporaryFolder(std::string& problem) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) {
    problem = "no temporary folder: " + error.message();
    return;
  }
  std::string pattern = (base / "ravlin-XXXXXX").string();
  // `mkdtemp` replaces the X's in place, so `pattern` then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) {
    problem = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
    return;
  }
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  if (_path.empty()) return;
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace App
