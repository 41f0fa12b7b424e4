#pragma once

#include <filesystem>
#include <string>

namespace App {

/// A fresh folder of its own under the system's temporary folder (only this user may enter it), removed with
/// everything in it when this goes away. A headless run without `--data-dir` keeps its save file here, so it
/// never touches the player's own.
class TemporaryFolder {
public:
  /// Makes the folder; on failure `Path()` is empty and `problem` says why.
  explicit TemporaryFolder(std::string& problem);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

private:
  std::filesystem::path _path;
};

}  // namespace App
