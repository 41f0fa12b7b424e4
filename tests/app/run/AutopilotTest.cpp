#include "app/run/Autopilot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The keys the autopilot holds over ten seconds, one letter per frame.
std::string Drive(std::uint64_t seed) {
  App::Autopilot autopilot(seed);
  Engine::Input input;
  std::string trace;
  for (int frame = 0; frame < 600; ++frame) {
    autopilot.Drive(input, frame / 60.0);
    input.BeginFrame();
    int bits = 0;
    if (input.GetKey(Engine::Key::Up)) bits |= 1;
    if (input.GetKey(Engine::Key::Right)) bits |= 2;
    if (input.GetKey(Engine::Key::Down)) bits |= 4;
    if (input.GetKey(Engine::Key::Left)) bits |= 8;
    EXPECT_FALSE((bits & 5) == 5 || (bits & 10) == 10) << "opposite keys held together";
    trace += static_cast<char>('a' + bits);
  }
  return trace;
}

TEST(AutopilotTest, ASeedAlwaysPlaysTheSameAndMovesInSeveralDirections) {
  const std::string first = Drive(1);
  EXPECT_EQ(first, Drive(1));
  EXPECT_NE(first, Drive(2));
  std::string seen;
  for (char keys : first) {
    if (seen.find(keys) == std::string::npos) seen += keys;
  }
  EXPECT_GE(seen.size(), 4u) << first;
}

TEST(AutopilotTest, ReleaseLetsGoOfEveryKey) {
  App::Autopilot autopilot(3);
  Engine::Input input;
  for (int frame = 0; frame < 120; ++frame) autopilot.Drive(input, frame / 60.0);
  autopilot.Release(input);
  input.BeginFrame();
  input.BeginFrame();
  for (Engine::Key key : {Engine::Key::Up, Engine::Key::Right, Engine::Key::Down, Engine::Key::Left}) {
    EXPECT_FALSE(input.GetKey(key));
  }
}

}  // namespace
