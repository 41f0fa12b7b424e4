#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace App {

/// What the platform handed one run of the game, frame by frame, so that the run can be played again exactly:
/// the level and seed it was started with, each frame's real time step, the window's size when it changed, the
/// focus changes and every key and pointer report, a person's or the player bot's alike.
///
/// On disk it is JSON, one object per line: a heading {"tape": "ravlin input", "version": 1, "level", "seed",
/// "skill" (how well the player bot played; a tape without it is the expert's)},
/// then one line for each frame that brought something, {"frame": n (counted from 0), "step" (real seconds,
/// when it differs from the frame before), "size": [w, h], "focus": [bool, ...], "input": [{"key": name,
/// "down": bool} or {"pointer": down, "x", "y"}, ...]}, and last {"end": the number of frames played}.
struct InputTape {
  static constexpr const char* Kind = "ravlin input";
  static constexpr int Version = 1;
  /// The longest line a tape may hold: far beyond a frame with every key and touch of a person's hands.
  static constexpr std::size_t MostLineBytes = std::size_t{1024} * 1024;
  /// The most frames a tape may play: a week at 60 frames a second.
  static constexpr std::uint64_t MostFrames = 7ULL * 24 * 60 * 60 * 60;

  /// What came before one frame.
  struct Frame {
    std::uint64_t index = 0;
    /// Real seconds of this frame and the frames after it, until the next frame that says otherwise.
    std::optional<double> step;
    /// The window's size from this frame on.
    std::optional<Engine::Vector2> windowSize;
    /// Gained (true) or lost focus, in order.
    std::vector<bool> focus;
    std::vector<Engine::InputReport> reports;

    bool operator==(const Frame&) const = default;
  };

  int level = 1;
  std::uint64_t seed = 1;
  /// The player bot's skill that played (`BotSkill::name`), kept so that a replay can say whose run it is.
  std::string skill{"expert"};
  /// Only the frames that brought something, in order.
  std::vector<Frame> frames;
  std::uint64_t frameCount = 0;

  bool operator==(const InputTape&) const = default;

  /// The heading, a frame's and the closing line of the file.
  std::string HeadingLine() const;
  static std::string FrameLine(const Frame& frame);
  std::string EndLine() const;

  /// Reads a whole tape; nullopt with `problem` set to one line naming the file, the line and what was expected.
  static std::optional<InputTape> Read(const std::filesystem::path& path, std::string& problem);
};

}  // namespace App
