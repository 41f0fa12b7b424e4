#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Log;

/// The application's state as the platform reports it: focus and quitting, and what the platform offers:
/// the data directory and opening web addresses.
/// The world delivers focus changes and quit to components; this holds what was last reported.
class Application {
public:
  /// Hands an address to the platform (a browser); supplied by the app. False when the system could not open it
  /// (no browser, no way to start one).
  using UrlOpener = std::function<bool(const std::string& url)>;

  Application(Log& log, std::filesystem::path dataDirectory);
  /// $XDG_DATA_HOME/ravlin, else ~/.local/share/ravlin, else ./ravlin-data.
  static std::filesystem::path DefaultDataDirectory();

  bool HasFocus() const { return _hasFocus; }
  bool IsQuitting() const { return _quitting; }
  /// Asks the platform loop to end the run after the current frame.
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  /// Where the player's data (the save file) lives.
  const std::filesystem::path& DataDirectory() const { return _dataDirectory; }

  void SetUrlOpener(UrlOpener opener) { _urlOpener = std::move(opener); }
  /// Addresses longer than this are refused: beyond the system's argument limit they would go nowhere.
  static constexpr std::size_t LongestUrl = 2048;
  /// Opens an http or https address. Anything else, or an address with user information ("user@"), with a byte
  /// outside printable ASCII (spaces, control characters, direction overrides, line separators) or longer than
  /// `LongestUrl`, is refused with an error line, as is every address while no opener is set or that the opener
  /// could not open. True when the system opened it.
  bool OpenUrl(std::string_view url);

private:
  friend class World;
  Log* _log;
  std::filesystem::path _dataDirectory;
  UrlOpener _urlOpener;
  bool _hasFocus = true;
  bool _quitting = false;
  bool _quitRequested = false;
};

}  // namespace Engine
