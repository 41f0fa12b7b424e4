#include "engine/application/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/log/Log.h"

namespace Engine {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

/// "http://host..." or "https://host...", with a host and nothing a shell or browser could read as a
/// second argument.
bool IsWebAddress(std::string_view url) {
  std::size_t rest = 0;
  if (StartsWithIgnoringCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithIgnoringCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() == rest || url[rest] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

}  // namespace

Application::Application(Log& log, std::filesystem::path dataDirectory)
    : _log(&log), _dataDirectory(std::move(dataDirectory)) {}

std::filesystem::path Application::DefaultDataDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && *dataHome != '\0') return std::filesystem::path(dataHome) / "ravlin";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "ravlin";
  return "ravlin-data";
}

bool Application::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    _log->Error("Refused to open \"" + std::string(url) + "\": only http and https addresses can be opened");
    return false;
  }
  if (!_urlOpener) {
    _log->Error("Cannot open \"" + std::string(url) + "\": this platform has no way to open web addresses");
    return false;
  }
  _urlOpener(std::string(url));
  return true;
}

}  // namespace Engine
