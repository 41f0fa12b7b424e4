/*
 * Lets the autopilot play against two fixed targets and checks that its input is possible for a
 * player and repeatable. One helper runs 1200 frames, checks the rules on each and returns keys
 * and taps as text, so whole runs compare as strings. The last test stops the autopilot during a
 * tap and checks that nothing stays held.
 */
#include "app/run/Autopilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::vector<App::PixelRect> Targets = {{10.0f, 20.0f, 100.0f, 50.0f}, {300.0f, 800.0f, 40.0f, 40.0f}};

/// What the autopilot does over twenty seconds, one letter per frame for the keys and a mark for a tap.
std::string Drive(std::uint64_t seed, int* taps = nullptr) {
  App::Autopilot autopilot(seed);
  Engine::Input input;
  std::string trace;
  bool wasDown = false;
  for (int frame = 0; frame < 1200; ++frame) {
    autopilot.Drive(input, frame / 60.0, Targets);
    // Comes after Drive, so that the queries below answer for the input just given.
    input.BeginFrame();
    // Up is 1, right 2, down 4 and left 8, so the opposite pairs are 5 and 10; up with right gives
    // 3, written as 'd'.
    int bits = 0;
    if (input.GetKey(Engine::Key::Up)) bits |= 1;
    if (input.GetKey(Engine::Key::Right)) bits |= 2;
    if (input.GetKey(Engine::Key::Down)) bits |= 4;
    if (input.GetKey(Engine::Key::Left)) bits |= 8;
    EXPECT_FALSE((bits & 5) == 5 || (bits & 10) == 10) << "opposite keys held together";
    trace += static_cast<char>('a' + bits);
    if (input.PointerPressed()) {
      const Engine::Vector2 at = input.PointerPosition();
      const bool onTarget = std::any_of(Targets.begin(), Targets.end(), [&](const App::PixelRect& target) {
        return at.x >= target.x && at.x <= target.x + target.width && at.y >= target.y &&
               at.y <= target.y + target.height;
      });
      EXPECT_TRUE(onTarget) << at.x << ", " << at.y;
      EXPECT_FALSE(wasDown);
      trace += '*';
      if (taps != nullptr) ++*taps;
    }
    if (wasDown) {
      EXPECT_TRUE(input.PointerReleased()) << "a tap lasts one frame";
    }
    // Kept for the next frame, where a press must have ended and no new one may start.
    wasDown = input.PointerPressed();
  }
  return trace;
}

TEST(AutopilotTest, ASeedAlwaysPlaysTheSameWalkingAndTapping) {
  int taps = 0;
  const std::string first = Drive(1, &taps);
  EXPECT_EQ(first, Drive(1));
  EXPECT_NE(first, Drive(2));
  // Collects the distinct marks. The '*' of a tap is one of them, so five marks mean at least four
  // key combinations.
  std::string seen;
  for (char keys : first) {
    if (seen.find(keys) == std::string::npos) seen += keys;
  }
  EXPECT_GE(seen.size(), 5u) << first;
  EXPECT_GE(taps, 3);
}

TEST(AutopilotTest, ReleaseLetsGoOfEveryKeyAndThePointer) {
  App::Autopilot autopilot(3);
  Engine::Input input;
  int frame = 0;
  // Stops at the first press, so Release meets a held pointer; the limit ends the loop after ten
  // seconds of frames.
  while (!input.PointerHeld() && frame < 600) {
    autopilot.Drive(input, frame++ / 60.0, Targets);
    input.BeginFrame();
  }
  autopilot.Release(input);
  input.BeginFrame();
  input.BeginFrame();
  for (Engine::Key key : {Engine::Key::Up, Engine::Key::Right, Engine::Key::Down, Engine::Key::Left}) {
    EXPECT_FALSE(input.GetKey(key));
  }
  EXPECT_FALSE(input.PointerHeld());
}

}  // namespace
