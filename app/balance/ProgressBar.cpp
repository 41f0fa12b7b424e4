#include "app/balance/ProgressBar.h"

#include <unistd.h>

#include <string>

namespace App::Balance {

namespace {
constexpr int Width = 40;
}

ProgressBar::ProgressBar(std::FILE* stream) : _stream(isatty(fileno(stream)) != 0 ? stream : nullptr) {}

void ProgressBar::Show(std::size_t done, std::size_t total) {
  if (_stream == nullptr || total == 0) return;
  const int filled = static_cast<int>(done * Width / total);
  // A redraw per change of the bar or the count; thousands of matches must not flood a slow terminal.
  if (filled == _lastWidth && done != total && done % 10 != 0) return;
  _lastWidth = filled;
  const std::string bar =
      std::string(static_cast<std::size_t>(filled), '#') + std::string(static_cast<std::size_t>(Width - filled), '.');
  std::fprintf(_stream, "\r[%s] %zu of %zu matches", bar.c_str(), done, total);
  std::fflush(_stream);
  _shown = true;
}

void ProgressBar::Clear() {
  if (!_shown) return;
  std::fprintf(_stream, "\r\033[K");
  std::fflush(_stream);
  _shown = false;
}

}  // namespace App::Balance
