#include "engine/assets/JsonShape.h"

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
      } else if ((c == '}' || c == ']') && !_open.empty()) {
        _open.pop_back();
      } else if (c == ',' && !_open.empty() && _open.back().isObject) {
        _open.back().expectsKey = true;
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
  struct OpenValue {
    bool isObject;
    bool expectsKey;
    std::unordered_set<std::string_view> keys;
  };

  JsonShape::Place Here() const { return {_line, _at - _lineStart + 1}; }

  void NewLine() {
    ++_line;
    _lineStart = _at + 1;
  }

  void Open(bool isObject) {
    if (_open.size() == _depthLimit) {
      _shape.tooDeep = Here();
      return;
    }
    _open.push_back({isObject, isObject, {}});
  }

  /// Skips the string that starts here, noting it when it is a key. False when it never ends.
  bool String() {
    const JsonShape::Place start = Here();
    std::size_t end = _at + 1;
    while (end < _text.size() && _text[end] != '"') end += _text[end] == '\\' ? 2 : 1;
    if (end >= _text.size()) return false;
    if (!_open.empty() && _open.back().expectsKey) {
      _open.back().expectsKey = false;
      const std::string_view key = _text.substr(_at + 1, end - _at - 1);
      if (!_open.back().keys.insert(key).second) _shape.repeatedKeys.push_back({std::string(key), start});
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
  JsonShape _shape;
};

}  // namespace

JsonShape JsonShape::Scan(std::string_view text, std::size_t depthLimit) { return Scanner(text, depthLimit).Run(); }

}  // namespace Engine
