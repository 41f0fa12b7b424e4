/*
 * Feeds key and pointer reports into an input object and reads its state frame by frame. Reports
 * arrive between frames, and BeginFrame turns them into what the queries answer for that frame.
 * The last test records the reports of one input and replays them into another, which must then
 * give the same answers.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Input, AKeyTappedBetweenTwoFramesCountsAsPressedForOneFrame) {
  Engine::Input input;
  input.SetKey(Engine::Key::R, true);
  // Both changes arrive before the frame begins. Looking just at the final state would lose the
  // tap, so press and release must both be remembered.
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
  // The first frame used up the press. In the second the key and pointer are still held but no
  // longer newly pressed.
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

TEST(Input, EveryReportIsToldAsItArrivesAndPlaysBackTheSame) {
  Engine::Input recorded;
  std::vector<Engine::InputReport> reports;
  recorded.onReport.Subscribe([&](const Engine::InputReport& report) { reports.push_back(report); });
  recorded.SetKey(Engine::Key::Up, true);
  recorded.SetPointer(true, {10, 20});
  // The pointer was already down, so this is a plain move. It still makes a report of its own, the
  // third of four.
  recorded.SetPointer(true, {14, 22});
  recorded.SetKey(Engine::Key::Up, false);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0], (Engine::InputReport{Engine::InputReport::Kind::Key, Engine::Key::Up, true, {}}));
  // A pointer report carries Key::Count in the key field, which a key report fills with a real
  // key.
  EXPECT_EQ(reports[2], (Engine::InputReport{Engine::InputReport::Kind::Pointer, Engine::Key::Count, true, {14, 22}}));

  Engine::Input played;
  // Replaying happens before either input begins its frame, so both take in the same reports
  // within one frame.
  for (const Engine::InputReport& report : reports) played.Report(report);
  recorded.BeginFrame();
  played.BeginFrame();
  EXPECT_EQ(played.GetKeyDown(Engine::Key::Up), recorded.GetKeyDown(Engine::Key::Up));
  EXPECT_EQ(played.GetKeyUp(Engine::Key::Up), recorded.GetKeyUp(Engine::Key::Up));
  EXPECT_EQ(played.PointerPressed(), recorded.PointerPressed());
  EXPECT_EQ(played.PointerPosition(), recorded.PointerPosition());
}

}  // namespace
