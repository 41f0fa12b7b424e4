#pragma once

#include <cstddef>
#include <cstdio>

namespace App::Balance {

/// A bar of how many matches are done, redrawn in place on one line, only when `stream` is a terminal.
class ProgressBar {
public:
  explicit ProgressBar(std::FILE* stream);

  void Show(std::size_t done, std::size_t total);
  /// Clears the bar's line, so the table begins at the line's start.
  void Clear();

private:
  std::FILE* _stream;
  bool _shown = false;
  int _lastWidth = -1;
};

}  // namespace App::Balance
