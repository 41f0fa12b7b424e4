/*
 * Decides whether a web address may go to the platform's opener, and picks the default data folder
 * from the environment. OpenUrl needs three things in turn: no refusal, an opener that is set, and
 * that opener's success; each failure logs an error line and returns false.
 */
#include "engine/application/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // Only the text is lowered, so the prefix must be given in lower case. The size test comes first
  // because std::equal reads as many characters of the text as the prefix has.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

/// Why the address is not opened: empty for an "http://host..." or "https://host..." address of printable
/// ASCII that no shell, browser or reader can take for something else.
std::string Refusal(std::string_view url) {
  std::size_t host = 0;
  if (StartsWithIgnoringCase(url, "https://")) {
    host = 8;
  } else if (StartsWithIgnoringCase(url, "http://")) {
    host = 7;
  }
  if (host == 0 || url.size() == host || url[host] == '/') return "only http and https addresses can be opened";
  if (url.size() > Application::LongestUrl) {
    return "it is longer than " + std::to_string(Application::LongestUrl) + " characters";
  }
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
  if (!printable) return "it holds a space, a control character or a character beyond printable ASCII";
  // "https://example.org@evil.example/" goes to evil.example.
  const std::string_view authority = url.substr(host, url.find_first_of("/?#", host) - host);
  if (authority.find('@') != std::string_view::npos) return "it holds user information before its host";
  return {};
}

/// The address as it can go into a log line: every byte beyond printable ASCII written as \xNN, at most
/// 100 characters of it.
std::string ForLogLine(std::string_view url) {
  std::string text;
  for (char c : url.substr(0, 100)) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so a literal "\x41" in an address cannot be mistaken for an
    // escaped byte.
    if (byte >= 0x20 && byte < 0x7f && c != '\\') {
      text += c;
    } else {
      constexpr char digits[] = "0123456789abcdef";
      text += {'\\', 'x', digits[byte >> 4], digits[byte & 0xf]};
    }
  }
  if (url.size() > 100) text += "...";
  return text;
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
  if (std::string refusal = Refusal(url); !refusal.empty()) {
    // A refused address can hold any bytes, hence the escaping; the lines below log addresses
    // already known to be printable and of limited length.
    _log->Error("Refused to open \"" + ForLogLine(url) + "\": " + refusal);
    return false;
  }
  if (!_urlOpener) {
    _log->Error("Cannot open \"" + std::string(url) + "\": this platform has no way to open web addresses");
    return false;
  }
  if (!_urlOpener(std::string(url))) {
    _log->Error("Could not open \"" + std::string(url) + "\": the system did not open it (no web browser?)");
    return false;
  }
  return true;
}

}  // namespace Engine
