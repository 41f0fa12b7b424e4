#include "app/run/InputTape.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/run/TapePlayer.h"
#include "app/run/TapeRecorder.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::InputReport;
using Engine::Key;

std::filesystem::path Write(const Testing::TempDir& dir, const std::string& text) {
  std::filesystem::path path = dir.Path() / "run.tape";
  std::ofstream(path) << text;
  return path;
}

/// Steps that differ from frame to frame, as the wall clock's do.
class UnevenClock final : public Engine::Clock {
public:
  // Steps start at 0.011 s, rise to 0.016, drop to 0.010 and repeat every seven frames. A playback
  // with a fixed step would therefore show a different RealTime.
  double NextFrameSeconds() override { return 0.01 + 0.001 * static_cast<double>(++_frames % 7); }

private:
  int _frames = 0;
};

// Builds both worlds, so they differ only in the clock, which the world takes over.
std::unique_ptr<Engine::World> QuietWorld(std::unique_ptr<Engine::Clock> clock, const Testing::TempDir& dir) {
  Engine::World::Options options;
  options.clock = std::move(clock);
  options.logToConsole = false;
  options.dataDirectory = dir.Path() / "save";
  return std::make_unique<Engine::World>(std::move(options));
}

TEST(InputTapeTest, WhatIsRecordedPlaysBackFrameForFrame) {
  Testing::TempDir dir;
  const std::filesystem::path path = dir.Path() / "run.tape";
  struct Seen {
    double realTime;
    Engine::Vector2 pointer;
    bool pointerHeld;
    bool up;
    Engine::Vector2 window;
    bool focus;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> recorded;
  {
    App::TapeRecorder recorder(path, 3, 42, "casual");
    auto world = QuietWorld(recorder.Wrap(std::make_unique<UnevenClock>()), dir);
    recorder.Listen(*world);
    for (int frame = 0; frame < 40; ++frame) {
      if (frame == 2) world->Input().SetKey(Key::Up, true);
      if (frame == 5) world->Input().SetPointer(true, {100.0f, 200.5f});
      if (frame > 5 && frame < 20) world->Input().SetPointer(true, {100.0f + static_cast<float>(frame), 190.25f});
      if (frame == 20) world->Input().SetPointer(false, {120.0f, 190.25f});
      if (frame == 25) {
        world->Input().SetKey(Key::Up, false);
        world->Input().SetKey(Key::W, true);
        world->Input().SetKey(Key::W, false);
      }
      if (frame == 30) world->Screen().SetWindowSize(800, 600);
      if (frame == 33) {
        world->NotifyFocusChanged(false);
        recorder.FocusChanged(false);
      }
      world->Frame();
      recorder.AfterFrame(*world);
      recorded.push_back({world->Time().RealTime(), world->Input().PointerPosition(), world->Input().PointerHeld(),
                          world->Input().GetKey(Key::Up), world->Screen().WindowSize(),
                          world->Application().HasFocus()});
    }
    recorder.Finish(*world);
    ASSERT_EQ(recorder.Problem(), "");
  }

  std::string problem;
  std::optional<App::InputTape> tape = App::InputTape::Read(path, problem);
  ASSERT_TRUE(tape) << problem;
  EXPECT_EQ(tape->level, 3);
  EXPECT_EQ(tape->seed, 42u);
  EXPECT_EQ(tape->skill, "casual");
  EXPECT_EQ(tape->frameCount, 40u);
  App::TapePlayer player(*tape);
  auto world = QuietWorld(player.Clock(), dir);
  std::vector<Seen> played;
  while (!player.Finished(*world)) {
    player.BeforeFrame(*world);
    world->Frame();
    played.push_back({world->Time().RealTime(), world->Input().PointerPosition(), world->Input().PointerHeld(),
                      world->Input().GetKey(Key::Up), world->Screen().WindowSize(), world->Application().HasFocus()});
  }
  ASSERT_EQ(played.size(), recorded.size());
  for (std::size_t frame = 0; frame < played.size(); ++frame) {
    EXPECT_TRUE(played[frame] == recorded[frame]) << "frame " << frame;
  }
}

TEST(InputTapeTest, ABadLineIsNamedWithWhatWasExpected) {
  const std::string heading = "{\"tape\":\"ravlin input\",\"version\":1,\"level\":2,\"seed\":7}\n";
  struct Case {
    std::string text;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"", "line 1: expected the heading line"},
      {"not json\n", "line 1: expected one JSON object"},
      {"{\"tape\":\"something else\",\"version\":1,\"level\":1,\"seed\":1}\n{\"end\":1}\n",
       "line 1: expected \"tape\""},
      {"{\"tape\":\"ravlin input\",\"version\":2,\"level\":1,\"seed\":1}\n{\"end\":1}\n",
       "line 1: expected \"version\": 1"},
      {"{\"tape\":\"ravlin input\",\"version\":1,\"level\":0,\"seed\":1}\n{\"end\":1}\n", "line 1: expected \"level\""},
      {"{\"tape\":\"ravlin input\",\"version\":1,\"level\":1,\"seed\":-1}\n{\"end\":1}\n", "line 1: expected \"seed\""},
      {"{\"tape\":\"ravlin input\",\"version\":1,\"level\":1,\"seed\":1,\"skill\":3}\n{\"end\":1}\n",
       "line 1: expected \"skill\": a skill's name"},
      {heading, "line 2: expected the closing line"},
      {heading + "{\"frame\":3,\"step\":0}\n{\"end\":9}\n", "line 2: expected \"step\": seconds from 0.001 to 60"},
      {heading + "{\"frame\":3}\n{\"frame\":3}\n{\"end\":9}\n", "line 3: expected \"frame\": a frame after 3"},
      {heading + "{\"frame\":1,\"size\":[0,5]}\n{\"end\":9}\n", "line 2: expected \"size\""},
      {heading + "{\"frame\":1,\"input\":[{\"key\":\"Jump\",\"down\":true}]}\n{\"end\":9}\n",
       "line 2: expected \"key\""},
      {heading + "{\"frame\":1,\"input\":[{\"pointer\":true,\"x\":1}]}\n{\"end\":9}\n", "line 2: expected \"y\""},
      {heading + "{\"frame\":1,\"focus\":[1]}\n{\"end\":9}\n", "line 2: expected \"focus\""},
      {heading + "{\"frame\":8}\n{\"end\":8}\n", "line 3: expected \"end\""},
      {heading + "{\"end\":8}\n{\"frame\":9}\n", "line 3: expected nothing after"},
      {heading + "{\"frame\":1,\"step\":0.0001}\n{\"end\":9}\n", "line 2: expected \"step\": seconds from 0.001"},
      {heading + "{\"end\":18446744073709551615}\n", "line 2: expected \"end\": at most 36288000 frames (a week)"},
      {heading + "{\"frame\":1}\n" + std::string(App::InputTape::MostLineBytes + 1, ' ') + "\n{\"end\":9}\n",
       "line 3: expected a line of at most 1048576 bytes"},
  };
  Testing::TempDir dir;
  for (const Case& item : cases) {
    const std::filesystem::path path = Write(dir, item.text);
    std::string problem;
    EXPECT_FALSE(App::InputTape::Read(path, problem)) << item.text;
    EXPECT_EQ(problem.rfind(path.string() + " " + item.problem, 0), 0u) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  }
  std::string problem;
  EXPECT_FALSE(App::InputTape::Read(dir.Path() / "none", problem));
  EXPECT_EQ(problem, (dir.Path() / "none").string() + ": cannot be read");
}

}  // namespace
