/*
 * Turns tapes into JSON lines and back again. Reading starts in `Read`, which takes lines from
 * `NextLine`, parses them and hands frame lines to `FrameOf`, which in turn uses `ReportOf` for
 * each input report. These helpers don't know the path or line number: they throw `Unexpected`
 * with what was wanted, and `Read` catches it and adds both. Writing touches no file here: the
 * three line methods return text without a line end, and the caller must write the heading first,
 * then frames in rising order, then the closing line.
 */
#include "app/run/InputTape.h"

#include <array>
#include <cmath>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace App {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

/// The names of `Engine::Key`, in its order.
constexpr std::array<std::string_view, static_cast<std::size_t>(Engine::Key::Count)> KeyNames = {
    "LeftShift", "Space", "Escape", "Enter", "Up", "Down", "Left", "Right", "A", "D", "K", "L", "R", "S", "W"};

// The match is exact, case included, and the position in `KeyNames` becomes the enum value:
// "Space" is found at 1 and gives `Key` 1, while "space" gives nullopt.
std::optional<Engine::Key> KeyNamed(std::string_view name) {
  for (std::size_t i = 0; i < KeyNames.size(); ++i) {
    if (KeyNames[i] == name) return static_cast<Engine::Key>(i);
  }
  return std::nullopt;
}

/// A problem found in one line: what was expected there.
struct Unexpected {
  std::string expected;
};

// Callers pass `expected` without the field's name, which is put in front here; `Number` and
// `Whole` take the full text instead. The reference returned points into `object`, so it must not
// outlive it.
const json& Field(const json& object, const char* name, const std::string& expected) {
  const auto found = object.find(name);
  if (found == object.end()) throw Unexpected{"\"" + std::string(name) + "\": " + expected};
  return *found;
}

double Number(const json& value, const std::string& what) {
  if (!value.is_number() || !std::isfinite(value.get<double>())) throw Unexpected{what};
  return value.get<double>();
}

// The JSON library stores only whole literals without a sign as unsigned, so -1 and 1.0 are both
// refused, as is a number too large for 64 bits, which it keeps as floating point.
std::uint64_t Whole(const json& value, const std::string& what) {
  if (!value.is_number_unsigned()) throw Unexpected{what};
  return value.get<std::uint64_t>();
}

// The presence of "key" decides the kind, so an item with both "key" and "pointer" is read as a
// key report. For a pointer, the value of "pointer" itself says whether it is down.
Engine::InputReport ReportOf(const json& item) {
  if (!item.is_object()) throw Unexpected{"\"input\": a list of key or pointer reports"};
  Engine::InputReport report;
  if (item.contains("key")) {
    // Indexing a const JSON object needs the key to exist, hence the `contains` test before it
    // here and for the optional fields of a frame.
    const json& name = item["key"];
    const auto key = name.is_string() ? KeyNamed(name.get<std::string>()) : std::nullopt;
    if (!key) throw Unexpected{"\"key\": one of the game's key names (Up, Down, Left, Right, W, A, S, D, ...)"};
    const json& down = Field(item, "down", "true or false");
    if (!down.is_boolean()) throw Unexpected{"\"down\": true or false"};
    report.kind = Engine::InputReport::Kind::Key;
    report.key = *key;
    report.down = down.get<bool>();
    return report;
  }
  const json& down = Field(item, "pointer", "true or false (or a \"key\" report)");
  if (!down.is_boolean()) throw Unexpected{"\"pointer\": true or false"};
  report.kind = Engine::InputReport::Kind::Pointer;
  report.down = down.get<bool>();
  report.position = {static_cast<float>(Number(Field(item, "x", "a number"), "\"x\": a number")),
                     static_cast<float>(Number(Field(item, "y", "a number"), "\"y\": a number"))};
  return report;
}

// The caller must have checked that "frame" exists. Indexes have to rise strictly; `first` is
// needed because frame 0 is a valid start, yet would fail the comparison with an `after` of 0.
// Fields that the line leaves out stay unset, which means that nothing changed.
InputTape::Frame FrameOf(const json& line, std::uint64_t after, bool first) {
  InputTape::Frame frame;
  frame.index = Whole(line["frame"], "\"frame\": a whole number of 0 or more");
  if (!first && frame.index <= after) throw Unexpected{"\"frame\": a frame after " + std::to_string(after)};
  if (line.contains("step")) {
    // Shorter steps than a thousandth of a second would let a tape's match last for ever on its own clock.
    const std::string expected = "\"step\": seconds from 0.001 to 60";
    const double step = Number(line["step"], expected);
    if (!(step >= 0.001 && step <= 60.0)) throw Unexpected{expected};
    frame.step = step;
  }
  if (line.contains("size")) {
    const json& size = line["size"];
    const std::string expected = "\"size\": [width, height], both above 0";
    if (!size.is_array() || size.size() != 2) throw Unexpected{expected};
    const double width = Number(size[0], expected);
    const double height = Number(size[1], expected);
    if (!(width > 0.0) || !(height > 0.0)) throw Unexpected{expected};
    frame.windowSize = Engine::Vector2{static_cast<float>(width), static_cast<float>(height)};
  }
  if (line.contains("focus")) {
    const json& focus = line["focus"];
    if (!focus.is_array()) throw Unexpected{"\"focus\": a list of true or false"};
    for (const json& change : focus) {
      if (!change.is_boolean()) throw Unexpected{"\"focus\": a list of true or false"};
      frame.focus.push_back(change.get<bool>());
    }
  }
  if (line.contains("input")) {
    const json& input = line["input"];
    if (!input.is_array()) throw Unexpected{"\"input\": a list of key or pointer reports"};
    for (const json& item : input) frame.reports.push_back(ReportOf(item));
  }
  return frame;
}

/// The next line of `file` into `text` (without its end), counted in `lineNumber`; false at the end of the file.
/// A line longer than `InputTape::MostLineBytes` is a problem of that line, found without reading the rest of it.
bool NextLine(std::istream& file, std::string& text, int& lineNumber) {
  // Kept as an int, like the result of `get`, so that a byte of 0xFF in the file is not taken for
  // the end.
  constexpr int end = std::char_traits<char>::eof();
  text.clear();
  int character = file.get();
  if (character == end) return false;
  ++lineNumber;
  for (; character != end && character != '\n'; character = file.get()) {
    // Tested before the byte is added, so a line of exactly `MostLineBytes` passes and one more
    // byte throws. `lineNumber` has already moved on, so the message names this line.
    if (text.size() == InputTape::MostLineBytes) {
      throw Unexpected{"a line of at most " + std::to_string(InputTape::MostLineBytes) + " bytes"};
    }
    text.push_back(static_cast<char>(character));
  }
  return true;
}

}  // namespace

// `ordered_json` keeps the fields in the order given here, where plain `json` would sort them by
// name.
std::string InputTape::HeadingLine() const {
  return ordered_json{{"tape", Kind}, {"version", Version}, {"level", level}, {"seed", seed}, {"skill", skill}}.dump();
}

// Unset or empty parts are left out, matching what `FrameOf` treats as optional: index 3 with only
// a step of 0.5 gives {"frame":3,"step":0.5}.
std::string InputTape::FrameLine(const Frame& frame) {
  ordered_json line = {{"frame", frame.index}};
  if (frame.step) line["step"] = *frame.step;
  if (frame.windowSize) line["size"] = {frame.windowSize->x, frame.windowSize->y};
  if (!frame.focus.empty()) line["focus"] = frame.focus;
  if (!frame.reports.empty()) {
    // The reference stays valid only while no further field is added to `line`, since an ordered
    // object may move its values as it grows; "input" therefore comes last.
    ordered_json& input = line["input"] = ordered_json::array();
    for (const Engine::InputReport& report : frame.reports) {
      if (report.kind == Engine::InputReport::Kind::Key) {
        input.push_back({{"key", KeyNames[static_cast<std::size_t>(report.key)]}, {"down", report.down}});
      } else {
        input.push_back({{"pointer", report.down}, {"x", report.position.x}, {"y", report.position.y}});
      }
    }
  }
  return line.dump();
}

std::string InputTape::EndLine() const { return ordered_json{{"end", frameCount}}.dump(); }

// `headed` and `ended` take the file through its three stages: heading, frames, closing line. Any
// problem discards the whole tape, so a caller never gets a part of one.
std::optional<InputTape> InputTape::Read(const std::filesystem::path& path, std::string& problem) {
  std::ifstream file(path);
  if (!file) {
    problem = path.string() + ": cannot be read";
    return std::nullopt;
  }
  InputTape tape;
  std::string text;
  int lineNumber = 0;
  bool headed = false;
  bool ended = false;
  try {
    while (NextLine(file, text, lineNumber)) {
      // Blank lines are allowed anywhere, even after the closing line, but still count towards the
      // line number reported.
      if (text.empty()) continue;
      if (ended) throw Unexpected{"nothing after the \"end\" line"};
      // With exceptions turned off, malformed text gives a discarded value, which is not an
      // object, so the next check covers both cases.
      const json line = json::parse(text, nullptr, false);
      if (!line.is_object()) throw Unexpected{"one JSON object"};
      if (!headed) {
        headed = true;
        const json& kind = Field(line, "tape", std::string("\"") + Kind + "\"");
        if (kind != Kind) throw Unexpected{std::string(R"("tape": ")") + Kind + "\""};
        if (Field(line, "version", "1") != Version) throw Unexpected{"\"version\": 1"};
        const std::uint64_t level = Whole(Field(line, "level", "a level number"), "\"level\": a level number from 1");
        // The bounds also make the narrowing to int below lossless.
        if (level < 1 || level > 9999) throw Unexpected{"\"level\": a level number from 1"};
        tape.level = static_cast<int>(level);
        tape.seed = Whole(Field(line, "seed", "a whole number of 0 or more"), "\"seed\": a whole number of 0 or more");
        if (line.contains("skill")) {
          const json& skill = line["skill"];
          if (!skill.is_string() || skill.get<std::string>().empty()) throw Unexpected{"\"skill\": a skill's name"};
          tape.skill = skill.get<std::string>();
        }
        continue;
      }
      if (line.contains("end")) {
        tape.frameCount = Whole(line["end"], "\"end\": the number of frames played");
        if (tape.frameCount > MostFrames) {
          throw Unexpected{"\"end\": at most " + std::to_string(MostFrames) + " frames (a week)"};
        }
        // Indexes count from 0 and this is a count, so a last frame of index 9 needs at least 10
        // here. A tape without frame lines may give any count up to the limit, even 0.
        if (!tape.frames.empty() && tape.frameCount <= tape.frames.back().index) {
          throw Unexpected{"\"end\": more frames than the last frame's number"};
        }
        ended = true;
        continue;
      }
      Field(line, "frame", "a whole number of 0 or more");
      tape.frames.push_back(FrameOf(line, tape.frames.empty() ? 0 : tape.frames.back().index, tape.frames.empty()));
    }
    if (!headed) {
      lineNumber = 1;
      throw Unexpected{R"(the heading line {"tape": "ravlin input", ...})"};
    }
    if (!ended) {
      ++lineNumber;
      throw Unexpected{"the closing line {\"end\": frames played}"};
    }
  } catch (const Unexpected& unexpected) {
    problem = path.string() + " line " + std::to_string(lineNumber) + ": expected " + unexpected.expected;
    return std::nullopt;
  }
  return tape;
}

}  // namespace App
