/*
 * Checks where screen rectangles land in window pixels and how group settings combine down a
 * parent chain. The rect tests build a fresh world, set the layout fields, and read the result
 * back as corners, where index 0 is the lower-left corner and index 2 the upper-right while
 * nothing is rotated. Positions are laid out in units and scaled to the window afterwards, so
 * expected values are worked out by hand in units first and then multiplied by the layout scale.
 */
#include "engine/ui/ScreenRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::ScreenRect;
using Engine::Vector2;

// One row of the table below: a window, the layout fields in units, and the two opposite corners
// they should produce. For the first row the pivot sits at 1080 - 20 = 1060 and 1920 - 30 = 1890,
// and the 200 x 100 size extends left and down from it to 860 and 1790.
struct LayoutCase {
  const char* name;
  Vector2 window;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, size;
  // With separated anchors the size adds to the span between them: 2160 - 100 leaves a width of
  // 2060, centred as 50..2110.
  Vector2 expectedMin, expectedMax;  // screen pixels
};

TEST(ScreenRect, AnchoredRectsFollowTheWindow) {
  const LayoutCase cases[] = {
      {"top right corner, reference window",
       {1080, 1920},
       {1, 1},
       {1, 1},
       {1, 1},
       {-20, -30},
       {200, 100},
       {860, 1790},
       {1060, 1890}},
      // Half as wide: the layout scales by 0.5 and the root grows to 1080 x 3840 units.
      {"top right corner, narrow window",
       {540, 1920},
       {1, 1},
       {1, 1},
       {1, 1},
       {-20, -30},
       {200, 100},
       {430, 1855},
       {530, 1905}},
      {"centred, wide window",
       {2160, 1920},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 100},
       {200, 100},
       {980, 1010},
       {1180, 1110}},
      {"stretched with margins, wide window",
       {2160, 1920},
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-100, -200},
       {50, 100},
       {2110, 1820}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TestWorld world;
    // The window is set before the corners are read, because the layout scale and root size derive
    // from it.
    world.World().Screen().SetWindowSize(c.window.x, c.window.y);
    auto& rect = world.Create("rect").AddComponent<ScreenRect>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.size = c.size;
    const auto corners = rect.ScreenCorners();
    EXPECT_NEAR(corners[0].x, c.expectedMin.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.expectedMin.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, c.expectedMax.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, c.expectedMax.y, 1e-3f);
  }
}

TEST(ScreenRect, ChildrenLieInTheirParentAndTakeItsScaleAndRotation) {
  Testing::TestWorld world;
  auto& parent = world.Create("parent").AddComponent<ScreenRect>();
  parent.size = {400, 200};
  parent.GetTransform().SetLocalScale({2, 2, 1});
  auto& child = world.Create("child", &parent.GetTransform()).AddComponent<ScreenRect>();
  // Both anchors meet at one point, so the child keeps its own 10 x 10 size instead of stretching
  // with the parent.
  child.anchorMin = child.anchorMax = {1, 0.5f};  // the parent's right edge
  child.size = {10, 10};
  // The parent spans 340..740 x 860..1060 unscaled; scaled 2x about its centre (540, 960).
  auto corners = child.ScreenCorners();
  // Unscaled, the child spans 735..745 x 955..965. Doubling about the parent's centre puts its
  // left edge at 930 and its top at 970.
  EXPECT_NEAR(corners[0].x, 540 + 2 * (735 - 540), 1e-3f);
  EXPECT_NEAR(corners[2].y, 960 + 2 * 5, 1e-3f);

  parent.GetTransform().SetLocalScale({1, 1, 1});
  parent.GetTransform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise: the right edge turns to the top
  corners = child.ScreenCorners();
  // Under rotation the corner indices no longer mean lower-left and upper-right, but the midpoint
  // of opposite corners is still the centre.
  const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  EXPECT_NEAR(centre.x, 540, 1e-2f);
  EXPECT_NEAR(centre.y, 960 + 200, 1e-2f);
}

// The window is half the reference size, so the parent's offset of 100 units is 50 pixels and its
// centre lies at (320, 480). The target is in screen pixels, so reaching (50, 60) means undoing
// both that offset and the 0.5 scale.
TEST(ScreenRect, MovingThePivotToAScreenPointAccountsForTheParent) {
  Testing::TestWorld world;
  world.World().Screen().SetWindowSize(540, 960);
  auto& parent = world.Create("parent").AddComponent<ScreenRect>();
  parent.anchoredPosition = {100, 0};
  auto& child = world.Create("child", &parent.GetTransform()).AddComponent<ScreenRect>();
  child.MovePivotTo({50, 60});
  const auto corners = child.ScreenCorners();
  // The midpoint of the corners matches the target because the default pivot is the rect's centre.
  EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 50, 1e-3f);
  EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 60, 1e-3f);
  EXPECT_NEAR(child.PivotOnScreen().x, 50, 1e-3f);
  EXPECT_NEAR(child.PivotOnScreen().y, 60, 1e-3f);
}

TEST(ScreenRect, BadWindowSizesAreIgnored) {
  Testing::TestWorld world;
  world.World().Screen().SetWindowSize(0, 100);
  // NaN fails every ordered comparison, so a test such as width <= 0 alone would not catch it.
  world.World().Screen().SetWindowSize(std::numeric_limits<float>::quiet_NaN(), 100);
  EXPECT_EQ(world.World().Screen().WindowSize(), Engine::Screen::ReferenceResolution);
}

TEST(ScreenGroup, OpacityAndSwitchesMultiplyDownTheTree) {
  Testing::TestWorld world;
  auto& outer = world.Create("outer").AddComponent<Engine::ScreenGroup>();
  outer.alpha = 0.5f;
  Engine::SceneObject& middle = world.Create("middle", &outer.GetTransform());
  auto& inner = middle.AddComponent<Engine::ScreenGroup>();
  inner.alpha = 0.5f;
  inner.interactable = false;
  auto& image = world.Create("image", &middle.GetTransform()).AddComponent<Engine::Image>();
  image.color = {1, 1, 1, 0.8f};
  // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_NEAR(image.DrawColor().a, 0.2f, 1e-6f);
  auto state = Engine::ScreenGroup::StateOf(image.Object());
  EXPECT_FALSE(state.interactable);
  // Each switch combines separately: turning off interactable in the inner group leaves raycast
  // blocking on.
  EXPECT_TRUE(state.blocksRaycasts);
  inner.SetEnabled(false);  // a disabled group has no say
  state = Engine::ScreenGroup::StateOf(image.Object());
  // The outer group's 0.5 is what remains; the image's 0.8 is no part of the group state.
  EXPECT_NEAR(state.alpha, 0.5f, 1e-6f);
  EXPECT_TRUE(state.interactable);
}

}  // namespace
