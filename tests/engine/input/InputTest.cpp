#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

TEST(Input, AKeyTappedBetweenTwoFramesCountsAsPressedForOneFrame) {
  Engine::Input input;
  input.SetKey(Engine::Key::R, true);
  input.SetKey(Engine::Key::R, false);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(Engine::Key::R));
  EXPECT_TRUE(input.GetKeyUp(Engine::Key::R));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(Engine::Key::R));
  EXPECT_FALSE(input.GetKey(Engine::Key::R));
}

TEST(Input, HeldKeysAndThePointerKeepTheirStateAcrossFrames) {
  Engine::Input input;
  input.SetKey(Engine::Key::LeftShift, true);
  input.SetPointer(true, {10, 20});
  input.BeginFrame();
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(Engine::Key::LeftShift));
  EXPECT_FALSE(input.GetKeyDown(Engine::Key::LeftShift));
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_FALSE(input.PointerPressed());
  EXPECT_EQ(input.PointerPosition(), (Engine::Vector2{10, 20}));
  input.SetPointer(false, {11, 20});
  input.BeginFrame();
  EXPECT_TRUE(input.PointerReleased());
  EXPECT_FALSE(input.PointerHeld());
}

}  // namespace
