#include "engine/assets/JsonShape.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {

namespace {

/// Reads the text character by character, keeping track of the line and of the objects and lists open.
class Scanner {
public:
  Scanner(std::string_view text, std::size_t depthLimit) : _text(text), _depthLimit(depthLimit) {}

  JsonShape Run() {
    while (_at < _text.size() && !_shape.tooDeep) {
      const char c = _text[_at];
      if (c == '{' || c == '[') {
        Open(c == '{');
      } else if ((c == '}' || c == ']') && _depth > 0) {
        --_depth;
      } else if (c == ',' && _depth > 0 && Top().isObject) {
        Top().expectsKey = true;
      } else if (c == '"') {
        if (!String()) break;
      } else if (c == '/') {
        Comment();
      } else if (c == '\n') {
        NewLine();
      }
      ++_at;
    }
    return std::move(_shape);
  }

private:
  /// An object or list open at some depth. Kept for reuse once closed, so a file of many small objects costs
  /// no allocation per object.
  struct OpenValue {
    bool isObject = false;
    bool expectsKey = false;
    /// The keys so far while there are few; beyond that `manyKeys` holds them all.
    std::vector<std::string_view> keys;
    std::unordered_set<std::string_view> manyKeys;

    /// True when `key` came earlier in this object.
    bool Repeats(std::string_view key) {
      constexpr std::size_t FewKeys = 8;
      if (manyKeys.empty() && keys.size() < FewKeys) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
        keys.push_back(key);
        return false;
      }
      if (manyKeys.empty()) manyKeys.insert(keys.begin(), keys.end());
      return !manyKeys.insert(key).second;
    }
  };

  OpenValue& Top() { return _open[_depth - 1]; }

  JsonShape::Place Here() const { return {_line, _at - _lineStart + 1}; }

  void NewLine() {
    ++_line;
    _lineStart = _at + 1;
  }

  void Open(bool isObject) {
    if (_depth == _depthLimit) {
      _shape.tooDeep = Here();
      return;
    }
    if (_depth == _open.size()) _open.emplace_back();
    OpenValue& opened = _open[_depth++];
    opened.isObject = isObject;
    opened.expectsKey = isObject;
    opened.keys.clear();
    opened.manyKeys.clear();
  }

  /// Skips the string that starts here, noting it when it is a key. False when it never ends.
  bool String() {
    const JsonShape::Place start = Here();
    std::size_t end = _at + 1;
    while (end < _text.size() && _text[end] != '"') end += _text[end] == '\\' ? 2 : 1;
    if (end >= _text.size()) return false;
    if (_depth > 0 && Top().expectsKey) {
      Top().expectsKey = false;
      const std::string_view key = _text.substr(_at + 1, end - _at - 1);
      if (Top().Repeats(key)) _shape.repeatedKeys.push_back({std::string(key), start});
    }
    _at = end;
    return true;
  }

  /// Skips a "//" or "/*" comment that starts here; leaves the newline ending a line comment to be counted.
  void Comment() {
    if (_at + 1 >= _text.size()) return;
    if (_text[_at + 1] == '/') {
      const std::size_t end = _text.find('\n', _at);
      _at = end == std::string_view::npos ? _text.size() : end - 1;
    } else if (_text[_at + 1] == '*') {
      const std::size_t end = _text.find("*/", _at + 2);
      const std::size_t stop = end == std::string_view::npos ? _text.size() : end + 2;
      for (_at += 2; _at < stop; ++_at) {
        if (_text[_at] == '\n') NewLine();
      }
      --_at;
    }
  }

  std::string_view _text;
  std::size_t _depthLimit;
  std::size_t _at = 0;
  std::size_t _line = 1;
  std::size_t _lineStart = 0;
  std::vector<OpenValue> _open;
  std::size_t _depth = 0;
  JsonShape _shape;
};

}  // namespace

JsonShape JsonShape::Scan(std::string_view text, std::size_t depthLimit) { return Scanner(text, depthLimit).Run(); }

}  // namespace Engine
