/*
 * Runs window sizes through PortraitViewport and compares the returned rectangle with a table of
 * expected ones, naming the window size on a mismatch.
 */
#include "app/platform/PortraitViewport.h"

#include <gtest/gtest.h>

namespace {

TEST(PortraitViewportTest, KeepsThePortraitShapeCentredInAWideWindow) {
  struct Case {
    int width, height;
    App::PixelRect expected;
  };
  // For 1920 x 1080 the width is 1080 * 9 / 16 = 607.5, kept as 607, and each bar is half the
  // rest, about 656. The comparisons are exact, so the rectangle must land on whole pixels.
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},                             // the phone's own shape
      {400, 960, {0, 0, 400, 960}},                             // narrower: all of it
      {1920, 1080, {656, 0, 607, 1080}},                        // landscape: a 9:16 picture between bars
      {960, 960, {210, 0, 540, 960}},    {0, 0, {0, 0, 0, 0}},  // a minimised window
  };
  for (const Case& item : cases) {
    const App::PixelRect picture = App::PortraitViewport(item.width, item.height);
    EXPECT_EQ(picture.x, item.expected.x) << item.width << "x" << item.height;
    EXPECT_EQ(picture.y, item.expected.y) << item.width << "x" << item.height;
    EXPECT_EQ(picture.width, item.expected.width) << item.width << "x" << item.height;
    EXPECT_EQ(picture.height, item.expected.height) << item.width << "x" << item.height;
  }
}

}  // namespace
